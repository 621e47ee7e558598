/*
 * Runs the home tab: each time it is enabled it leaves test mode, wakes the notifications and
 * updates the lucky wheel's sign. Play goes to MenuController::SetRaceTypeScreen, while
 * SkipRaceSetupScreenWithTargetLeague picks a league, writes it to RaceSettings and passes its
 * list to MenuController::SetRaceSetupScreen. The tutorial race stops short of that menu step.
 */
#include "menu/frame/PlayScreen.h"

#include "core/session/GameManager.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "menu/home/RegimeSelect.h"
#include "menu/notifications/NotifyPopupController.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "rewards/wheel/LuckyWheelProfile.h"

REFLECT(PlayScreen, FIELDS(regimeSelect), OPTIONAL(raceSetupUi, leagueBGImage, luckyWheelSign),
        HANDLERS(SkipRaceSetupScreen, SkipBackFromLootsScreen, SkipTestScreen, SkipBackFromTest, AcceptLoot))

void PlayScreen::OnEnable()
{
    Init();
    if (const Ref<MenuController> menu = MenuController::Existing(); menu && menu->notifyPopup)
        menu->notifyPopup->SetActive(true);
    EvaluateLuckyWheel();
}

void PlayScreen::Init()
{
    RaceSettings::SetIsTest(false);
}

void PlayScreen::EvaluateLuckyWheel()
{
    // A spin waits once the running cycle's day is over, or when no readable cycle runs.
    if (luckyWheelSign)
        luckyWheelSign->SetActive(LuckyWheelProfile::IsClaimable());
}

void PlayScreen::SkipRaceSetupScreen()
{
    MenuController::Instance()->SetRaceTypeScreen();
}

void PlayScreen::SkipRaceSetupScreenWithTargetLeague(bool isBossLeague, std::shared_ptr<LeagueData> targetLeague)
{
    const Leagues& leagues = *GameData::GetLeagues();
    const Leagues::List source = isBossLeague ? leagues.BossLeagues() : leagues.NormalLeagues();
    if (leagueBGImage)
        leagueBGImage->SetSprite(Assets::Load<Sprite>(isBossLeague ? BossLeagueBackground : NormalLeagueBackground));
    // A missing target, or a normal league above the highest level reached, falls back to the
    // first of the list. With level 3 reached, a level 5 league is replaced and a level 3 one is
    // kept. Boss leagues are not held to this level, and an empty list leaves no target.
    if (!targetLeague ||
        (!isBossLeague && RegimeProfile::GetReachedMaximumLevel(GameData::StreetRegimeId) < targetLeague->LeagueLevel))
        targetLeague = source.empty() ? nullptr : source.front();
    for (const auto& regime : GameData::AllRegimes())
        if (regime->regimeId == GameData::StreetRegimeId)
            RaceSettings::selectedRegime = regime;
    // The tutorial overrides the league chosen above with the first one and takes its tracks from
    // the tutorial loot, which must therefore be set first. It returns without opening the race
    // setup.
    if (RaceSettings::IsTutorial()) {
        RaceSettings::selectedLeague = GameData::GetLeagues()->LeagueDatas.front();
        RaceSettings::selectedLootInfo = RaceSetupSettings::GetTutorialRaceInfo();
        RaceSetupSettings::selectedTracks = RaceSettings::selectedLootInfo->tracks;
        if (const Ref<GameManager> manager = GameManager::Existing())
            manager->SetRaceLevel();
        return;
    }
    // Written even when empty, so that no earlier choice lingers; the race setup then stays
    // closed.
    RaceSettings::selectedLeague = targetLeague;
    if (targetLeague)
        MenuController::Instance()->SetRaceSetupScreen(source, true);
}

void PlayScreen::SkipBackFromLootsScreen()
{
    MenuController::Instance()->BottomHeaderState(true);
    regimeSelect->SetActive(true);
}

void PlayScreen::SkipTestScreen()
{
    if (raceSetupUi)
        raceSetupUi->SetActive(true);
}

void PlayScreen::SkipBackFromTest()
{
    SkipBackFromLootsScreen();
}

void PlayScreen::AcceptLoot()
{
    if (const Ref<GameManager> manager = GameManager::Existing())
        manager->SetRaceLevel();
}
