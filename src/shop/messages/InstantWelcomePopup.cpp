/*
 * Pays out the welcome boosters on the claim press, marks the gift as given, closes through the
 * notification controller and, where the race set-up is on screen, presses its accept button for
 * the player.
 */
#include "shop/messages/InstantWelcomePopup.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "garage/setup/BetSelectTab.h"
#include "garage/setup/RaceSetupScreen.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "rewards/visual/VisualRewardsManager.h"

REFLECT(InstantWelcomePopup, HANDLERS(OnPressedClaim))

void InstantWelcomePopup::OnPressedClaim()
{
    // The gift is granted here: the boosters that fly in are the player's.
    PlayerProfile::SetInstantBoosterCount(MathExtentions::SaturatingAdd(PlayerProfile::InstantBoosterCount(), Gift));
    PlayerProfile::SetInstantWelcome(true);
    // The count and the flag are already stored here, so the gift does not depend on there being a
    // manager to show it.
    if (const auto flyIns = VisualRewardsManager::Instance())
        flyIns->ShowReward(VisualRewardsManager::Kind::InstantBooster, Gift);
    NotifyPopupController::PassOn(*this, true);
    const Ref<MenuController> menu = MenuController::Existing();
    if (!menu)
        return;
    // A set-up screen that exists but is not active is left alone, so a claim made elsewhere
    // accepts no race.
    if (const Ref<RaceSetupScreen> setup = menu->FindScreen<RaceSetupScreen>();
        setup && setup->IsActiveAndEnabled() && setup->betSelectTab)
        setup->betSelectTab->OnPressedAcceptButton();
}
