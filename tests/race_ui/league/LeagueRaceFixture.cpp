/*
 * Brings a league race up to its visible countdown, and on to GO, for the tests built on this
 * fixture. Start writes the lesson preferences, hands over the race record and only then loads the
 * track, so all of it is in place when the scene comes up.
 */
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
#include "support/LeagueHandOver.h"

void LeagueRaceFixture::Start(Race race)
{
    for (const auto& booster : GameData::AllAbilities())
        Preferences::SetInt("Instruction" + booster->AbilityId, 1);
    Preferences::SetInt("IsRageUsed", 1);
    if (race.perfectLaunchLearnt)
        Preferences::SetInt("ShowedPerfectLaunchToolTip", 1);

    // The current track has to be set before the record is passed on, and the scene to load is
    // read from that same track.
    const auto record = HandOverLeagueRace(race.leagueId, race.trackName, race.laps, race.kind, LapLength);
    record->CurrentTrack = record->tracks.front();
    WorldLoading::SetRace(*record);

    LoadingScreenUI::LoadScene(record->CurrentTrack.key->TrackSceneName, "RaceInterface");
    // The instance and its countdown are tested before they are used, because this is polled while
    // the scene is still loading.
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
    // Dereferences the instance directly, so it may be called only once a race is loaded.
    return *GameController::Instance();
}

Ref<GameUiController> LeagueRaceFixture::Ui()
{
    return GameUiController::Instance();
}
