/*
 * Gives one perfect launch booster for a rewarded advert, or leads to the shop instead. Watching
 * hands HandleReward to RewardedAd; the reward leaves the popup open, and the claim or shop
 * handler destroys it.
 */
#include "online/ads/GetYourPerfectLaunch.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "menu/widgets/RewardedAd.h"
#include "online/ads/AdvertisementController.h"
#include "online/analytics/AnalyticController.h"
#include "shop/ShopScreen.h"

REFLECT(GetYourPerfectLaunch, OPTIONAL(collectableGiftMessagePopup, shopButton),
        HANDLERS(OnPressedWatch, OnPressedClaim, OnPressedShop))

void GetYourPerfectLaunch::OnPressedWatch()
{
    // A press that TryShow turns down is not reported as an ad click.
    if (!RewardedAd::TryShow(this, [this] { HandleReward(); }, {"PerfectLaunch", "QualifyScreen", "PerfectLaunch"}))
        return;
    AnalyticController::Instance()->AdClick("GetPerfectFREE");
}

void GetYourPerfectLaunch::HandleReward()
{
    AdvertisementController::Instance()->OnSuccesfullCompletedRewardedCardAd.Clear();
    // The count goes from 3 to 4, but at the integer limit it stays there rather than overflowing.
    PlayerProfile::SetPerfectLaunchBoosterCount(
        MathExtentions::SaturatingAdd(PlayerProfile::PerfectLaunchBoosterCount(), 1));
    if (collectableGiftMessagePopup)
        collectableGiftMessagePopup->SetActive(true);
}

void GetYourPerfectLaunch::OnPressedClaim()
{
    // Listeners are told before the popup's destruction is asked for.
    PressedGiftClaim.SafeInvoke();
    Destroy(Ref<Object>(GetObject()));
}

void GetYourPerfectLaunch::OnPressedShop()
{
    // The race road stops here: the player comes back to the set-up from the shop.
    ShopScreen::Open(ShopScreen::Section::BoosterSection);
    Destroy(Ref<Object>(GetObject()));
}
