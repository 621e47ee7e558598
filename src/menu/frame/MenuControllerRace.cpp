/*
 * Leads the player from the home tab to a league race and back. SetRaceTypeScreen shows the
 * race-type choice or goes on to the normal leagues; SetRaceSetupScreen settles the league,
 * prepares the race and shows the set-up tab. Before the first race DelayPass takes the place of
 * that tab and hands the race over by itself. The steps share the static state of RaceSettings,
 * RaceSetupSettings and RaceSetupScreen, so selectedLeague must be set before SetRaceSetupScreen
 * is called.
 */
#include "core/profile/PlayerProfile.h"
#include "core/save/SaveSystem.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/boosters/BoosterTimers.h"
#include "data/events/EventData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "garage/setup/BetSelectTab.h"
#include "garage/setup/RaceSetupRules.h"
#include "garage/setup/RaceSetupScreen.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/BottomHeader.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/frame/TopHeader.h"
#include "race/setup/RaceProfile.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"

#include <algorithm>

namespace {

/// Every tab hidden, and the bars with them but the top one.
void HideTabs(MenuController& menu)
{
    for (const Ref<BaseScreen>& screen : menu.screens)
        screen->SetActive(false);
    if (menu.profileBar)
        menu.profileBar->SetActive(false);
}

} // namespace

void MenuController::SetRaceTypeScreen()
{
    CheckNonCoutables();
    BottomHeaderState(false);
    HideTabs(*this);
    // The choice of boss leagues waits for the player's third league race; until the scene has the choice, play
    // always opens the normal leagues.
    if (PlayerProfile::RaceCount() < 2 || !raceTypeSelectionScreen) {
        RaceSetupRules::OpenNormalLeagues();
        return;
    }
    raceTypeSelectionScreen->SetActive(true);
}

void MenuController::CheckNonCoutables()
{
    RaceSetupRules::CollectNonCountables();
}

void MenuController::CloseRaceTypeScreen()
{
    if (raceTypeSelectionScreen)
        raceTypeSelectionScreen->SetActive(false);
}

void MenuController::BackFromRaceTypeScreen()
{
    CloseRaceTypeScreen();
    if (const Ref<PlayScreen> play = FindScreen<PlayScreen>())
        OpenScreen(play);
    topHeader->SetActive(true);
    bottomHeader->SetActive(true);
}

void MenuController::BackFromRaceSetupScreen()
{
    // Mirrors the test in SetRaceTypeScreen: a player who was never offered the race-type choice
    // goes back to the home tab, as does one who came by a quick race. The flag is cleared here so
    // that it counts for one return only.
    if (PlayerProfile::RaceCount() < 2 || RaceSetupScreen::fromQuickRace || !raceTypeSelectionScreen) {
        RaceSetupScreen::fromQuickRace = false;
        if (const Ref<PlayScreen> play = FindScreen<PlayScreen>())
            OpenScreen(play);
        topHeader->SetActive(true);
        bottomHeader->SetActive(true);
        return;
    }
    if (const Ref<RaceSetupScreen> setup = FindScreen<RaceSetupScreen>())
        setup->SetActive(false);
    raceTypeSelectionScreen->SetActive(true);
    topHeader->SetActive(true);
    if (profileBar)
        profileBar->SetActive(false);
}

void MenuController::SetRaceSetupScreen(std::vector<std::shared_ptr<LeagueData>> leagueDatas, bool openRaceSetupScreen)
{
    // The list is read through front() below, and DelayPass dereferences selectedLeague, so
    // neither may be empty.
    if (leagueDatas.empty() || !RaceSettings::selectedLeague)
        return;
    CloseRaceTypeScreen();
    // The first league speaks for the whole list, so normal and boss leagues must not be mixed in
    // it.
    const bool boss = leagueDatas.front()->isBoss;
    RaceSetupScreen::isBossLeagues = boss;

    // Runs only while no target league is stored. The level counts from 1 and the index from 0,
    // capped at the last league: with 10 leagues, level 3 gives min(2, 9) = 2 and level 12 gives
    // min(11, 9) = 9. Level 1 stores nothing.
    if (!SaveSystem::HasKey(PlayerProfile::TargetLeagueComplete)) {
        const int level =
            GameData::GetLevelOfRegime(RegimeProfile::GetRegimeData(GameData::StreetRegimeId).regimeTrophy);
        if (level >= 2)
            PlayerProfile::SetTargetLeagueIndex(
                std::min(level - 1, static_cast<int>(GameData::GetLeagues()->LeagueDatas.size()) - 1));
    }

    if (openRaceSetupScreen) {
        BottomHeaderState(false);
        topHeader->SetActive(false);
        HideTabs(*this);
        const std::string opened = boss ? Leagues::GetLastOpenedBossLeagueId() : Leagues::GetLastOpenedLeagueId();
        const auto found = std::ranges::find(leagueDatas, opened, &LeagueData::leagueId);
        // A newly opened league replaces the caller's choice once, as its stored id is cleared
        // here. An id that is not in this list stays stored, to be found when its own list is
        // opened.
        if (!opened.empty() && found != leagueDatas.end()) {
            if (boss)
                Leagues::LastLeagueOpenedBossLeagueId("");
            else
                Leagues::LastLeagueOpenedId("");
            RaceSettings::selectedLeague = *found;
            RaceSetupScreen::IsNewLeague = true;
        }
    }

    RaceSetupRules::PrepareRace(leagueDatas);

    // Without a car that fits there is nothing to hand over: the set-up screen shows its own need for a car.
    if (PlayerProfile::RaceCount() == 0 && !RaceSetupSettings::selectedCarId.empty()) {
        try {
            StartRoutine(DelayPass());
        } catch (const std::exception& error) {
            Report("starting the first league race", error);
        }
        return;
    }
    if (openRaceSetupScreen)
        if (const Ref<RaceSetupScreen> setup = FindScreen<RaceSetupScreen>()) {
            // Shown directly instead of through OpenScreen, which would set the bars that were
            // hidden above; currentBaseScreen therefore has to be set by hand.
            currentBaseScreen = setup;
            setup->SetActive(true);
        }
}

Routine MenuController::DelayPass()
{
    RaceSettings::selectedLootInfo = RaceSetupSettings::GetSelectedLoot();
    // Taken before the first wait, so what is saved a frame later is the set-up as it stood when
    // the routine began.
    RaceSetupSettingsData current = RaceSetupSettings::GetRaceSetupSettingsCurrent();
    current.accepted = false;
    co_await EndOfFrame();
    RaceProfile::SaveRaceSetupSettings(current, *RaceSettings::selectedLeague);
    co_await EndOfFrame();
    // The tab is found even while hidden, as FindScreen looks at its type alone; without it the
    // race is handed over directly.
    if (const Ref<RaceSetupScreen> setup = FindScreen<RaceSetupScreen>(); setup && setup->betSelectTab)
        setup->betSelectTab->PassToRace();
    else
        BetSelectTab::HandOver(true);
}
