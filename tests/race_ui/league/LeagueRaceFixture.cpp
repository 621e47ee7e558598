#include "race_ui/league/LeagueRaceFixture.h"

#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/leagues/Leagues.h"
#include "data/racing/TrackPreset.h"
#include "engine/storage/Preferences.h"
#include "menu/loading/LoadingScreenUI.h"
#include "race/flow/GameController.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race/setup/WorldLoading.h"
#include "race/spawn/SpawnPoint.h"
#include "race_ui/GameUiController.h"

void LeagueRaceFixture::Start(Race race)
{
    for (const auto& booster : GameData::AllAbilities())
        Preferences::SetInt("Instruction" + booster->AbilityId, 1);
    Preferences::SetInt("IsRageUsed", 1);

    const auto& leagues = GameData::GetLeagues()->LeagueDatas;
    const auto league = *std::ranges::find(leagues, std::string(race.leagueId), &LeagueData::leagueId);
    std::shared_ptr<TrackPreset> track;
    for (const auto& candidate : GameData::AllTracks())
        if (candidate->m_TrackName == race.trackName)
            track = candidate;
    track->lapLength = LapLength;
    RaceSettings::selectedRegime = RaceSetupSettings::selectedRegime = WorldLoading::streetRegime();
    RaceSettings::selectedLeague = league;
    RaceSetupSettings::selectedTracks = {{track, race.laps}};
    RaceSetupSettings::racerCount = 6;
    RaceSetupSettings::selectedCarId = SpawnPoint::currentSelectedCarId();
    RaceSetupSettings::polePosition = 3;
    RaceSetupSettings::acceptedRace = true;
    const auto record =
        league->isEventLeague ? RaceSetupSettings::GetEventSelectedLoot(*league) : RaceSetupSettings::GetSelectedLoot();
    record->targetRaceCount = 1;
    record->SetRaceEventType(race.kind);
    record->CurrentTrack = record->tracks.front();
    RaceSettings::selectedLootInfo = record;
    WorldLoading::SetRace(*record);

    LoadingScreenUI::LoadScene(track->TrackSceneName, "RaceInterface");
    ASSERT_TRUE(RunUntil([] {
        const auto ui = GameUiController::Instance();
        return LoadingScreenUI::IsLoaded() && ui && ui->CountDown && ui->CountDown->IsActiveSelf();
    }));
}

void LeagueRaceFixture::RunUntilGo()
{
    ASSERT_TRUE(RunUntil([] { return Game().CountDownCompleted && GameController::RaceIsStarted(); }, 10));
}

GameController& LeagueRaceFixture::Game()
{
    return *GameController::Instance();
}

Ref<GameUiController> LeagueRaceFixture::Ui()
{
    return GameUiController::Instance();
}
