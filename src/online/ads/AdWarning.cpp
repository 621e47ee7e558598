/*
 * Trades the warning for a rewarded advert whose reward calls the tab's qualify-again handler.
 * Accepting fills the controller's RewardQualify slot and then shows the ad; the controller
 * empties the slot when it pays.
 */
#include "online/ads/AdWarning.h"

#include "garage/setup/BetSelectTab.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyController.h"
#include "online/ads/AdvertisementController.h"

REFLECT(AdWarning, FIELDS(BetSelectTab), HANDLERS(OnPressedAccept, OnPressedCancel))

// The tab's handler is never in the slot twice, however often the warning opens.
void AdWarning::OnEnable()
{
    AdvertisementController::Instance()->RewardQualify.RemoveAll(&*BetSelectTab);
}

void AdWarning::OnPressedAccept()
{
    SetActive(false);
    AdvertisementController& ads = *AdvertisementController::Instance();
    if (!ads.IsRewardedVideoAvailable()) {
        NotifyController::Append<NoAdMessage>();
        return;
    }
    ads.RewardQualify.RemoveAll(&*BetSelectTab);
    // Added only after the availability test, so a press that finds no ad leaves no handler behind
    // for a later qualifying reward.
    ads.RewardQualify.Add(BetSelectTab, &BetSelectTab::OnPressedQualifyAgainButton);
    ads.ShowRewardedQualify("RaceNotEnougCoin", "QualifyScreen", "Coin");
}

void AdWarning::OnPressedCancel()
{
    SetActive(false);
}
