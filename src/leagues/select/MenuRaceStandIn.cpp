// Stand-in: the menu's road to the race set-up, until the set-up's own lands. Weak, so that the real one wins.

#include "data/leagues/Leagues.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"

[[gnu::weak]] void MenuController::SetRaceSetupScreen(std::vector<std::shared_ptr<LeagueData>> /*leagueDatas*/,
                                                      bool /*openRaceSetupScreen*/)
{
    if (raceTypeSelectionScreen)
        raceTypeSelectionScreen->SetActive(false);
}

[[gnu::weak]] void MenuController::BackFromRaceTypeScreen()
{
    if (raceTypeSelectionScreen)
        raceTypeSelectionScreen->SetActive(false);
    if (const Ref<PlayScreen> play = FindScreen<PlayScreen>())
        OpenScreen(play);
}
