/*
 * Runs two gift boxes that pay their coins as they are, or doubled after a rewarded ad, and then
 * hand the turn to the next notice. The balance in PlayerProfile is changed without waiting for
 * the coin animations, which only decorate the payment or decide when the box passes on. The daily
 * box can hold a chest instead, which it saves through LootProfile. In both boxes a watched ad
 * reports back through the success event of the shared AdvertisementController, and the box's own
 * handler pays.
 */
#include "rewards/chests/GiftBoxes.h"

#include "core/profile/PlayerProfile.h"
#include "core/sound/SoundController.h"
#include "data/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menu/frame/TopHeader.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/RewardMessages.h"
#include "online/ads/AdvertisementController.h"
#include "online/analytics/AnalyticController.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/visual/CoinAnimator.h"

REFLECT(CoinGiftMessageBox, FIELDS(collectGiftCoin, collectDounbleGiftCoin, coinGiftAmount), OPTIONAL(coinImage),
        HANDLERS(OnPressedCollectCoinGiftButton, CollectDoubleCoinGiftButton))
REFLECT(DailyGiftMessageBox, FIELDS(coinGiftAmount, doubleButton, claimButton, coinObject, lootViewObject),
        HANDLERS(OnPressedClaimButton, OnPressedDoubleGain))

namespace {

// Counts the label from the number it shows now up to target, with the coin sound if there is one,
// and then calls completed, which may be empty.
void CountUp(Component& owner, const Ref<Label>& label, int target, std::function<void()> completed)
{
    int from = 0;
    // stoi throws on text that does not start with a number or does not fit an int; the count then
    // starts from 0.
    try {
        from = std::stoi(label->Text());
    } catch (...) {
    }
    if (const auto sounds = SoundController::Instance(); sounds && sounds->coinRewardAudioSource)
        sounds->coinRewardAudioSource->Play();
    Tween::Counter(label, from, target, 1).OnComplete(&owner, [completed] {
        if (completed)
            completed();
    });
}

} // namespace

// The coin box

void CoinGiftMessageBox::SetCoinGiftMessageBox(int coinAmount)
{
    // Both ways of collecting lock the buttons, so a box that is filled again has to unlock them.
    collectGiftCoin->SetInteractable(true);
    collectDounbleGiftCoin->SetInteractable(true);
    coinAmout = coinAmount;
    coinGiftAmount->SetText(std::to_string(coinAmount));
}

void CoinGiftMessageBox::PassOn()
{
    GetObject()->SetActive(false);
    // Inside a notification popup the popup takes over the box and goes on to the next notice;
    // anywhere else the box has to destroy itself.
    if (const auto popup = GetComponentInParent<NotifyPopupController>(); popup)
        popup->SkipNewNonCollectableMessage(GetObject(), true);
    else
        Destroy(GetObject());
}

void CoinGiftMessageBox::OnPressedCollectCoinGiftButton()
{
    // Locked before the payment, so a second press cannot pay the same coins again.
    collectGiftCoin->SetInteractable(false);
    collectDounbleGiftCoin->SetInteractable(false);
    PlayerProfile::SetCoin(PlayerProfile::Coin() + coinAmout);
    AnalyticController::Instance()->GaEarnedCoinFromSponsorCoin(coinAmout);
    // The empty callback means the box does not wait for the flying coins; it passes on at once.
    GoCoinHeaderAnimation({});
    PassOn();
}

void CoinGiftMessageBox::CollectDoubleCoinGiftButton()
{
    Log::Debug("Playing wiht Phone");
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    // Without an ad ready, the press changes nothing and the plain collect button stays usable.
    if (!ads->IsRewardedVideoAvailable()) {
        Log::Debug("No Rewarded Ad");
        return;
    }
    AnalyticController::Instance()->AdClick("X2(SponsorGift)");
    // The ad is asked for with an amount of 0 because the box pays the doubled coins itself in its
    // success handler.
    ads->rewardCoinAmount = 0;
    ads->CoinRewardSuccesfullEvent.Add(this, &CoinGiftMessageBox::HandleSuccesfullDounleCoin);
    ads->ShowRewardedCoinAd("X2(SponsorGift)", "x2", "coin");
}

void CoinGiftMessageBox::HandleSuccesfullDounleCoin()
{
    collectGiftCoin->SetInteractable(false);
    collectDounbleGiftCoin->SetInteractable(false);
    PlayerProfile::SetCoin(PlayerProfile::Coin() + 2 * coinAmout);
    AnalyticController::Instance()->GaEarnedCoinFromSponsorCoin(coinAmout);
    // The label counts up, then the coins fly, then the box passes on. Each step starts from the
    // callback of the one before, so a step that drops its callback would leave the box open.
    CoinAnimation(2 * coinAmout, [this] { GoCoinHeaderAnimation([this] { PassOn(); }); });
}

void CoinGiftMessageBox::CoinAnimation(int targetCoin, std::function<void()> onCompleted)
{
    CountUp(*this, coinGiftAmount, targetCoin, std::move(onCompleted));
}

void CoinGiftMessageBox::GoCoinHeaderAnimation(std::function<void()> completed)
{
    const auto animator = Scenes::Find<CoinAnimator>();
    // The callback still runs when there is nothing to animate, since the ad path relies on it to
    // close the box.
    if (!animator || !coinImage) {
        if (completed)
            completed();
        return;
    }
    animator->MakeAnimation(coinImage->Position(), std::move(completed));
}

// The daily gift box

void DailyGiftMessageBox::SetDailyGiftMessageBox(const ::LootData& gift)
{
    LootData = gift;
    // Decided once and kept, because the claim button later uses it to choose between paying coins
    // and saving a chest.
    isCoins = IsCoinLoot(gift);
    if (isCoins)
        SetAsCoinGift();
    else
        SetAsLootGift();
}

// Looks only at the first entry of each list. A known car makes the gift a chest, and failing that
// a known booster does. Two empty lists, or ids that neither table holds, leave it a coin gift.
bool DailyGiftMessageBox::IsCoinLoot(const ::LootData& lootData)
{
    // idOf picks the id out of a record, since cars and boosters keep it in differently named
    // fields.
    const auto known = [](const auto& records, const std::string& id, auto idOf) {
        return std::ranges::any_of(records, [&](const auto& record) { return idOf(record) == id; });
    };
    const auto& cars = lootData.lootCollectableCar.lootObjects;
    if (!cars.empty() && known(GameData::AllPlayerCarData(), cars.front().collectableId,
                               [](const PlayerCarData& car) { return car.carId; }))
        return false;
    const auto& boosters = lootData.lootCollectableBooster.lootObjects;
    if (boosters.empty())
        return true;
    return !known(GameData::AllPlayerAbilityDatas(), boosters.front().collectableId,
                  [](const PlayerBoosterData& booster) { return booster.boosterID; });
}

void DailyGiftMessageBox::SetAsCoinGift()
{
    // Parts are only switched on here and in SetAsLootGift. Both rely on OnDisable having switched
    // off what the gift before had shown.
    doubleButton->GetObject()->SetActive(true);
    coinObject->SetActive(true);
    claimButton->GetObject()->SetActive(true);
    coinGiftAmount->SetText(std::to_string(LootData.giftCoin));
}

// The double button stays off, because the ad doubles coins only.
void DailyGiftMessageBox::SetAsLootGift()
{
    lootViewObject->SetActive(true);
    claimButton->GetObject()->SetActive(true);
}

void DailyGiftMessageBox::OnPressedClaimButton()
{
    // Each branch also deletes the stored daily gift, so that it is not left to be claimed again.
    if (isCoins) {
        if (const auto animator = Scenes::Find<CoinAnimator>())
            animator->MakeAnimation(claimButton->GetObject()->Position(), std::function<void()>{});
        PlayerProfile::SetCoin(PlayerProfile::Coin() + LootData.giftCoin);
        PlayerProfile::DeleteDailyLoot();
    } else {
        PlayerProfile::DeleteDailyLoot();
        LootProfile::SaveGiftLoot(LootData, true, false, true);
    }
    NotifyPopupController::PassOn(*this, true);
}

void DailyGiftMessageBox::OnPressedDoubleGain()
{
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    if (!ads->IsRewardedVideoAvailable())
        return;
    ads->rewardCoinAmount = 0;
    // The event belongs to the shared controller. Clearing it drops handlers left by earlier
    // presses, which would otherwise each pay for the same ad.
    ads->CoinRewardSuccesfullEvent.Clear();
    ads->CoinRewardSuccesfullEvent.Add(this, &DailyGiftMessageBox::HandleSuccesfullDounleCoin);
    ads->ShowRewardedCoinAd("X2_(SponsorGift)", "x2", "coin");
}

void DailyGiftMessageBox::HandleSuccesfullDounleCoin()
{
    // Locked until CloseAfterAd, so the claim button cannot pay on top of the doubled sum while
    // the label counts.
    claimButton->SetInteractable(false);
    doubleButton->SetInteractable(false);
    // The whole doubled sum is paid in one step: a gift of 50 adds 100.
    PlayerProfile::SetCoin(PlayerProfile::Coin() + 2 * LootData.giftCoin);
    MakeAnimation(2 * LootData.giftCoin);
    CallAfter(2.5f, [this] { CloseAfterAd(); });
}

void DailyGiftMessageBox::CloseAfterAd()
{
    PlayerProfile::DeleteDailyLoot();
    if (const auto animator = Scenes::Find<CoinAnimator>())
        animator->MakeAnimation(claimButton->GetObject()->Position(), std::function<void()>{});
    // Filling the box does not touch this state, so it has to be restored here for the next gift.
    claimButton->SetInteractable(true);
    doubleButton->SetInteractable(true);
    NotifyPopupController::PassOn(*this, true);
}

void DailyGiftMessageBox::MakeAnimation(int targetCoin)
{
    // The count is only for show and is skipped when there is no header or the box is hidden; the
    // coins have been paid by then.
    if (Scenes::Find<TopHeader>() && GetObject()->IsActiveInHierarchy())
        CountUp(*this, coinGiftAmount, targetCoin, {});
}

void DailyGiftMessageBox::OnDisable()
{
    coinObject->SetActive(false);
    lootViewObject->SetActive(false);
    claimButton->GetObject()->SetActive(false);
    doubleButton->GetObject()->SetActive(false);
}
