/*
 * Brings a test to the league menu as a player who is past the first start. Call
 * AsAReturningPlayer before the menu loads, since it only writes the preferences and the profile.
 */
#include "support/LeagueMenu.h"

#include "core/profile/PlayerProfile.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "menu/frame/MenuController.h"
#include "support/Harness.h"
#include "tutorial/firstcar/SelectYourFirstCarMessageEventView.h"

void AsAReturningPlayer()
{
    Preferences::SetInt("isFramteRateMessageShow", 1);
    PlayerProfile::SetIsFirstOpenGame(false);
}

Ref<MenuController> LoadMenuTakingTheFirstCar()
{
    Scenes::LoadNow("MenuScene");
    RunFrames(3);
    // The choice is looked for only after the three frames; without one, the menu is returned as
    // it is.
    if (const auto choice = Scenes::Find<SelectYourFirstCarMessageEventView>()) {
        choice->SelectRight();
        choice->OnPressedDone();
        RunFrames(2);
    }
    return MenuController::Instance();
}
