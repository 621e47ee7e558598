/*
 * Starts races from the choices held in RaceSettings and RaceSetupSettings, and reports sessions
 * and races to analytics. SetRaceLevel is the main path: it clears the last result, quiets the
 * menu, hands the race over and then asks for its scenes. The scripted first race ends there with
 * its own event, while another race also files its boosters, car and fee. The race, its regime
 * and, outside the tutorial, its league must be chosen before the call, since they are
 * dereferenced.
 */
#include "core/session/GameManager.h"

#include "core/profile/PlayerProfile.h"
#include "core/sound/SoundController.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "engine/base/Guid.h"
#include "engine/base/Lists.h"
#include "engine/device/Device.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "menu/loading/LoadingScreenUI.h"
#include "menu/notifications/NotifyController.h"
#include "online/analytics/AnalyticController.h"
#include "online/analytics/RaceAnalyticData.h"
#include "online/login/PlayFabLoginController.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race/setup/WorldLoading.h"
#include "race_ui/results/EndGameResultObserver.h"
#include "services/backend/Backend.h"

namespace {

/// The level under which analytics files the scripted first race.
constexpr int TutorialLevel = 0;

void HandOver(RaceInfo& race)
{
    // At least one track must be selected, as the first becomes the current one.
    race.CurrentTrack = RaceSetupSettings::selectedTracks.at(0);
    // The cap grows with the race: three tracks give three times ComboScorePerTrack.
    race.maxComboScore = RaceInfo::ComboScorePerTrack * int(race.tracks.size());
    WorldLoading::SetRace(race);

    // The id is new at every start, even when the same league is played twice in a row.
    RaceAnalyticData::leagueId = Guid::New();
    RaceAnalyticData::currentRaceId = GameData::GetRaceId();
    RaceAnalyticData::selectedLeague = RaceSettings::selectedLeague;
    RaceAnalyticData::raceInfo = RaceSettings::selectedLootInfo;
}

void CountRaceFor(const std::string& carId)
{
    // A car that the profile does not hold is passed over: nothing is counted or saved.
    if (auto car = PlayerProfile::GetPlayerCarData(carId)) {
        car->raceCount = MathExtentions::SaturatingAdd(car->raceCount, 1);
        PlayerProfile::SavePlayerCarData(*car, true);
    }
}

void ReportRaceStart(const RegimeSettings& regime, const LeagueData& league)
{
    std::vector<std::string> boosterNames;
    // Walks all boosters and tests each against the selection, so the names come in the order of
    // AllAbilities, and a selected id that is not among them is left out.
    for (const auto& booster : GameData::AllAbilities())
        if (Lists::Contains(RaceSetupSettings::selectedAbilityIds, booster->AbilityId))
            boosterNames.push_back(booster->AbilityName);

    const Ref<AnalyticController> analytics = AnalyticController::Instance();
    // The level filed is the trophy level within this regime, not the player's own level.
    const int level = RegimeProfile::GetRegimeTrophyLevel(RegimeProfile::GetRegimeTrophy(regime.regimeId));
    analytics->GAProgressionEventLevelStart(level, regime.regimeName);
    analytics->UsedBooster(league.LeagueName, boosterNames);
    // An unknown car id skips this one event; the others are still sent.
    if (const auto car = GameData::FindCar(RaceSetupSettings::selectedCarId))
        analytics->UsedCar(league.LeagueName, car->CarName());
    analytics->PlayedLeague(league.LeagueName);
    analytics->SpentCoinForBetStack(league.leagueFee);
}

} // namespace

REFLECT(GameManager)

void GameManager::AwakeSingleton()
{
    // Asked for here because an instance made on demand has dontDestroyOnLoad clear, and
    // TakeCharge would then leave it to go with its scene.
    Scenes::KeepAcrossScenes(*GetObject());
    Device::KeepScreenAwake(true);
    // No flag has this name: asking for it fills the cache of flags before a screen needs one.
    GameData::GetFlagSprite("asda");

    const Ref<AnalyticController> analytics = AnalyticController::Instance();
    analytics->SessionStartWallet("CoinAmount", PlayerProfile::Coin());
    analytics->SessionStartWallet("DiamondAmount", PlayerProfile::Diamond());
    analytics->SessionStartWallet("PlayerLevel", PlayerProfile::GetPlayerLevel());
}

void GameManager::OnFocus(bool hasFocus)
{
    // Each loss of focus during the scripted race is filed as a failure, under the level and
    // regime name that its start used.
    if (!hasFocus && RaceSettings::IsTutorial() && RaceSettings::selectedRegime)
        AnalyticController::Instance()->GAProgressionEventLevelFail(TutorialLevel,
                                                                    RaceSettings::selectedRegime->regimeName);
}

void GameManager::SetRaceLevel()
{
    RaceInfo& race = *RaceSettings::selectedLootInfo;
    const RegimeSettings& regime = *RaceSettings::selectedRegime;

    EndGameResultObserver::Reset();
    // Unlike a Singleton's, this Instance can be empty: it looks for a controller but makes none.
    // The call stops the scene's music object and does not write the player's setting.
    if (const Ref<SoundController> sound = SoundController::Instance())
        sound->SetGameMusicState(false);
    if (const Ref<MenuController> menu = MenuController::Existing())
        menu->CloseAll();
    // Has to come before the scenes are loaded, as it sets the CurrentTrack whose scene name is
    // read below.
    HandOver(race);

    // The scripted race returns early, so it adds nothing to a car's race count and files no
    // boosters, car, league or fee.
    if (RaceSettings::IsTutorial()) {
        LoadingScreenUI::LoadScene("Tutorial", LoadMode::Single);
        AnalyticController::Instance()->GAProgressionEventLevelStart(TutorialLevel, regime.regimeName);
        return;
    }
    LoadingScreenUI::LoadScene(race.CurrentTrack.key->TrackSceneName, regime.RegimeSceneName());
    // A boss race does not add to the car's count, though it is reported like the others.
    if (!RaceSettings::selectedLeague->isBoss)
        CountRaceFor(race.playerRace->racerCar.racerCarId);
    ReportRaceStart(regime, *RaceSettings::selectedLeague);
}

void GameManager::InitMessage()
{
    NotifyController::InitCurrentMessages();
}

void GameManager::RegisterForPush()
{
    // Nothing is remembered for later: the caller has to call again once both the token and the
    // login are there.
    if (pushToken.empty() || PlayFabLoginController::UniqePlayfabId.empty())
        return;
    Backend::RegisterForPush(pushToken, "Push notifications registered successfully",
                             {this, [] { Log::Info("Andorid Playfab Registration Succesfull"); }});
}
