#include "online/ads/GetYourPerfectLaunch.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "online/ads/AdvertisementController.h"
#include "online/analytics/AnalyticController.h"
#include "shop/ShopScreen.h"

REFLECT(GetYourPerfectLaunch, OPTIONAL(collectableGiftMessagePopup, shopButton),
        HANDLERS(OnPressedWatch, OnPressedClaim, OnPressedShop))

void GetYourPerfectLaunch::OnPressedWatch()
{
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    if (!ads->IsRewardedVideoAvailable())
        return;
    ads->OnSuccesfullCompletedRewardedCardAd.Clear();
    ads->OnSuccesfullCompletedRewardedCardAd.Add(this, &GetYourPerfectLaunch::HandleReward);
    ads->ShowRewardedCardAd("PerfectLaunch", "QualifyScreen", "PerfectLaunch");
    AnalyticController::Instance()->AdClick("GetPerfectFREE");
}

void GetYourPerfectLaunch::HandleReward()
{
    AdvertisementController::Instance()->OnSuccesfullCompletedRewardedCardAd.Clear();
    PlayerProfile::SetPerfectLaunchBoosterCount(
        MathExtentions::SaturatingAdd(PlayerProfile::PerfectLaunchBoosterCount(), 1));
    if (collectableGiftMessagePopup)
        collectableGiftMessagePopup->SetActive(true);
}

void GetYourPerfectLaunch::OnPressedClaim()
{
    PressedGiftClaim.SafeInvoke();
    Destroy(Ref<Object>(GetObject()));
}

void GetYourPerfectLaunch::OnPressedShop()
{
    // The race road stops here: the player comes back to the set-up from the shop.
    ShopScreen::Open(ShopScreen::Section::BoosterSection);
    Destroy(Ref<Object>(GetObject()));
}
