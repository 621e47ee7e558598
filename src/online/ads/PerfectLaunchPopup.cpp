/*
 * Trades a rewarded ad for one perfect launch booster. A press on watch hands HandleReward to
 * RewardedAd as the callback; the reward is stored first and OnAdCompleted fires last, so
 * listeners already find the new count in the profile. Closing and going to the shop both destroy
 * the popup.
 */
#include "online/ads/PerfectLaunchPopup.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "menu/frame/MenuController.h"
#include "menu/widgets/RewardedAd.h"
#include "online/ads/AdvertisementController.h"
#include "shop/ShopScreen.h"

REFLECT(PerfectLaunchPopup, OPTIONAL(shopButton, rewardView), HANDLERS(OnPressedWatch, OnPressedClose, OnPressedShop))

void PerfectLaunchPopup::OnWake()
{
    // A race has no shop to send the player to; the booster cards' menu has.
    if (shopButton && !MenuController::Existing())
        shopButton->SetActive(false);
}

void PerfectLaunchPopup::OnPressedWatch()
{
    RewardedAd::TryShow(this, [this] { HandleReward(); }, {"PerfecLaunchAd", "PerfectLaunchPopup", "perfectLaunch"});
}

void PerfectLaunchPopup::HandleReward()
{
    AdvertisementController::Instance()->OnSuccesfullCompletedRewardedCardAd.RemoveAll(this);
    // The sum stops at the integer limit instead of wrapping round.
    PlayerProfile::SetPerfectLaunchBoosterCount(
        MathExtentions::SaturatingAdd(PlayerProfile::PerfectLaunchBoosterCount(), 1));
    if (rewardView)
        rewardView->SetActive(true);
    OnAdCompleted.SafeInvoke();
}

void PerfectLaunchPopup::OnPressedClose()
{
    Destroy(Ref<Object>(GetObject()));
}

void PerfectLaunchPopup::OnPressedShop()
{
    // The target is static and set before the shop opens. Without a menu or a shop screen the
    // popup just closes.
    ShopScreen::ShopTargetSection = ShopScreen::Section::CountableBoosterSection;
    if (const Ref<MenuController> menu = MenuController::Existing())
        if (const Ref<ShopScreen> shop = menu->FindScreen<ShopScreen>())
            menu->OpenScreen(shop);
    Destroy(Ref<Object>(GetObject()));
}
