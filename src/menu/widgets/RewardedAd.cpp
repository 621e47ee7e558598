/*
 * Starts a rewarded ad if one is ready, and otherwise leaves the caller to show a tooltip with the
 * reason.
 */
#include "menu/widgets/RewardedAd.h"

#include "menu/widgets/NoAdsToolTip.h"
#include "online/ads/AdvertisementController.h"
#include "race/flow/GameController.h"

bool RewardedAd::TryShow(const Trackable* owner, Action reward, const Label& label)
{
    const auto ads = AdvertisementController::Instance();
    // Returning here leaves a reward that is already waiting untouched.
    if (!ads->IsRewardedVideoAvailable())
        return false;
    // Set before the ad is shown, so the reward is in place however soon it completes.
    ads->OnSuccesfullCompletedRewardedCardAd.Set(owner, std::move(reward));
    ads->ShowRewardedCardAd(label.eventName, label.place, label.reward);
    return true;
}

void RewardedAd::ExplainAbsence(Ref<NoAdsToolTip> notice)
{
    notice->SetMessage(GameController::haveInternet ? "No Ad ,Try Later" : "Try Internet Connection");
    notice->OnPressedQuit.Add(notice, [notice] { Destroy(notice->GetObject()); });
}
