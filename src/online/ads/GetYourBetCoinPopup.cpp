/*
 * Offers coins for a rewarded advert as one step in a chain of notification popups. The message
 * instantiates the popup, fills it and activates it; the button puts a handler into the
 * controller's coin slot and shows the ad, and that handler pays coinAmount. The close button, a
 * missing ad and the delay after payment all end in SetNextMessage, which hands on once.
 */
#include "online/ads/GetYourBetCoinPopup.h"

#include "core/profile/PlayerProfile.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ProfileMessages.h"
#include "online/ads/AdvertisementController.h"
#include "online/analytics/AnalyticController.h"
#include "rewards/visual/CoinAnimator.h"

REFLECT(GetYourBetCoinPopup, FIELDS(coinText, getButton), OPTIONAL(coinBurst),
        HANDLERS(OnPressedGetCoinButton, SetNextMessage))

namespace {

constexpr const char* Kind = "popup";
constexpr const char* Name = "GetYourHalfBetCoin";

} // namespace

void GetHalfOfBetCoinAmountMessage::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto view = Instantiate<GetYourBetCoinPopup>(GetYourBetCoinPopup::Path, Placement(notifyPopup.GetObject()));
    view->SetGetHalfOfBetCoinAmountMessageBox(coinAmount);
    view->SetActive(true);
}

void GetYourBetCoinPopup::OnEnable()
{
    // The offer is cleared from the profile here, so from now on the popup relies on its own
    // coinAmount for the sum.
    PlayerProfile::SetOfferHalfCoinOfBetAmount(0);
    AnalyticController::Instance()->OnOpenedPopup(Kind, Name);
}

void GetYourBetCoinPopup::OnDisable()
{
    AnalyticController::Instance()->OnClosedPopup(Kind, Name);
}

void GetYourBetCoinPopup::SetGetHalfOfBetCoinAmountMessageBox(int coins)
{
    coinAmount = coins;
    coinText->SetText(std::to_string(coins));
    getButton->SetInteractable(true);
}

void GetYourBetCoinPopup::OnPressedGetCoinButton()
{
    AnalyticController::Instance()->OnPopupClick(Kind, Name);
    AdvertisementController& ads = *AdvertisementController::Instance();
    // Counted before the availability test, so presses that find no ad are reported too.
    AnalyticController::Instance()->AdClick("HalfBetCoin");
    if (!ads.IsRewardedVideoAvailable()) {
        NotifyController::PutInFront<NoAdMessage>();
        SetNextMessage();
        return;
    }
    // Only an advert that is shown gets a handler: one left in the slot would answer a later coin reward.
    ads.CoinRewardSuccesfullEvent.Clear();
    // The controller adds rewardCoinAmount before it runs the slot. At 0, a coinAmount of 400 is
    // paid exactly once, by OnAdCompleted.
    ads.rewardCoinAmount = 0;
    ads.CoinRewardSuccesfullEvent.Add(this, &GetYourBetCoinPopup::OnAdCompleted);
    ads.ShowRewardedCoinAd("HalfBetCoin", "HalfBetCoinPopup", "Coin");
}

void GetYourBetCoinPopup::OnAdCompleted()
{
    AdvertisementController::Instance()->CoinRewardSuccesfullEvent.RemoveAll(this);
    // The popup stays for two more seconds, and the button must not start another ad meanwhile.
    getButton->SetInteractable(false);
    if (const Ref<CoinAnimator> coins = Scenes::Find<CoinAnimator>())
        coins->MakeAnimation(getButton->GetObject()->Position(), nullptr);
    if (coinBurst) {
        coinBurst->SetActive(true);
        Tween::PunchScale(coinText->GetObject(), 0.3f, 0.4f);
    }
    PlayerProfile::SetCoin(PlayerProfile::Coin() + coinAmount);
    coinAmount = 0;
    CallAfter(NextMessageDelay, [this] { SetNextMessage(); });
}

void GetYourBetCoinPopup::SetNextMessage()
{
    // The close button can be pressed during the delay after payment; the delayed call then finds
    // passedOn set and does nothing.
    if (std::exchange(passedOn, true))
        return;
    // An ad that is still running must not call back into a popup that has been passed on.
    AdvertisementController::Instance()->CoinRewardSuccesfullEvent.RemoveAll(this);
    NotifyPopupController::PassOn(*this, true);
}
