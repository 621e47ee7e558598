/*
 * Grants one booster for each rewarded ad and stays open for the next, while the shop and close
 * buttons destroy the popup.
 */
#include "race_ui/league/InstantBoosterPopup.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "menu/frame/MenuController.h"
#include "menu/widgets/RewardedAd.h"
#include "online/ads/AdvertisementController.h"
#include "shop/ShopScreen.h"

REFLECT(InstantBoosterPopup, HANDLERS(OnPressedWatchAdButton, OnPressedShopButton, OnPressedClose))
REFLECT(InstantBoosterView)

void InstantBoosterPopup::OnPressedWatchAdButton()
{
    RewardedAd::TryShow(this, [this] { HandleReward(); },
                        {"InstantBoosterAd", "InstantBoosterPopup", "instantBooster"});
}

// The popup stays, so that the player can watch another.
void InstantBoosterPopup::HandleReward()
{
    // Clears every listener of the shared event, not just those of this popup.
    AdvertisementController::Instance()->OnSuccesfullCompletedRewardedCardAd.Clear();
    // At the type's limit the count stays there instead of wrapping round.
    PlayerProfile::SetInstantBoosterCount(MathExtentions::SaturatingAdd(PlayerProfile::InstantBoosterCount(), 1));
}

void InstantBoosterPopup::OnPressedShopButton()
{
    // Set before the screen opens, so that the shop can read it on opening. Without a menu or shop
    // the popup still closes.
    ShopScreen::ShopTargetSection = ShopScreen::Section::CountableBoosterSection;
    if (const Ref<MenuController> menu = MenuController::Existing())
        if (const Ref<ShopScreen> shop = menu->FindScreen<ShopScreen>())
            menu->OpenScreen(shop);
    Destroy(GetObject());
}

void InstantBoosterPopup::OnPressedClose()
{
    Destroy(GetObject());
}
