// The chest-opening screen's extra card, free chest and payments.

#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "menu/home/RegimeSelect.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/widgets/RewardedAd.h"
#include "online/ads/AdvertisementController.h"
#include "online/analytics/AnalyticController.h"
#include "rewards/chests/GiftViews.h"
#include "rewards/chests/LootOpenedScreen.h"
#include "rewards/chests/LootProfile.h"
#include "tutorial/hand/TutorialHand.h"
#include "tutorial/menu/TutorialCarSelectMode.h"

namespace {

// An empty card list gives false, so a chest without cards of a kind never yields an owned one.
bool Holds(const LootCollectableData& cards, const std::string& id)
{
    return std::ranges::any_of(cards.lootObjects, [&](const LootObject& card) { return card.collectableId == id; });
}

int AmountOf(const LootCollectableData& cards, const std::string& id)
{
    for (const LootObject& card : cards.lootObjects)
        if (card.collectableId == id)
            return card.collectAmount;
    return 0;
}

// Walks the player's cars, not the chest's cards, so when several owned cars are in the reference
// chest the first in the player's list wins. The amount is the one that chest gives for the car.
std::optional<SeriazablePair<std::string, int>> OwnedCar(const LootData& reference)
{
    for (const PlayerCarData& car : GameData::AllPlayerCarData())
        if (car.carCollectedAmount > 0 && Holds(reference.lootCollectableCar, car.carId))
            return SeriazablePair<std::string, int>{car.carId, AmountOf(reference.lootCollectableCar, car.carId)};
    return std::nullopt;
}

std::optional<SeriazablePair<std::string, int>> OwnedBooster(const LootData& reference)
{
    for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
        if (booster.abilityCollected > 0 && Holds(reference.lootCollectableBooster, booster.boosterID))
            return SeriazablePair<std::string, int>{booster.boosterID,
                                                    AmountOf(reference.lootCollectableBooster, booster.boosterID)};
    return std::nullopt;
}

} // namespace

// Rolls the gift without touching the chest or the profile: 0 to 4 gives coins, 5 to 7 tries a car
// card first, and higher rolls try a booster first. A roll of 6 with no owned car in the reference
// chest falls to an owned booster, and to the chest's coins when there is none either.
LootDataAdGift LootOpenedScreen::GetLootDataGained()
{
    const LootData reference = GameData::GetCertainChestData(RegimeProfile::PlayerLevel(), lootData.ChestType);
    LootDataAdGift gift;
    const int roll = Random::Range(0, 10);
    if (roll <= 4) {
        gift.coin = reference.giftCoin;
        return gift;
    }
    const bool carFirst = roll <= 7;
    const auto& firstCards = carFirst ? reference.lootCollectableCar : reference.lootCollectableBooster;
    // An empty list of the first kind goes straight to coins; the other kind is tried only when
    // the first has cards but none the player owns.
    if (!firstCards.lootObjects.empty()) {
        const auto first = carFirst ? OwnedCar(reference) : OwnedBooster(reference);
        const auto second = carFirst ? OwnedBooster(reference) : OwnedCar(reference);
        if (first) {
            (carFirst ? gift.car : gift.booster) = *first;
            return gift;
        }
        if (second) {
            (carFirst ? gift.booster : gift.car) = *second;
            return gift;
        }
    }
    gift.coin = reference.giftCoin;
    return gift;
}

// Returns a copy of the queued chest with this screen's id. The queue holds what will be paid,
// while lootData is just the screen's copy, so changes have to start from here.
std::optional<LootData> LootOpenedScreen::QueuedChest() const
{
    for (const LootData& chest : LootProfile::GetAllLoots())
        if (chest.lootId == lootData.lootId)
            return chest;
    return std::nullopt;
}

// Writes a won gift into the queued chest, so that Pay hands it out with the rest. Coins and a
// card exclude each other: a gift of 50 coins sets extraCoin to 50 and adds no card, while 0 coins
// with 3 of a booster sets extraCoin to 0 and adds that card. If the chest has left the queue,
// nothing changes.
void LootOpenedScreen::SetLootData(const LootDataAdGift& gift)
{
    std::optional<LootData> chest = QueuedChest();
    if (!chest)
        return;
    chest->extraCoin = gift.coin;
    if (gift.coin <= 0) {
        if (gift.booster.value > 0)
            chest->lootCollectableBooster.AddLootObject({gift.booster.key, gift.booster.value});
        else if (gift.car.value > 0)
            chest->lootCollectableCar.AddLootObject({gift.car.key, gift.car.value});
        else if (gift.countableBooster.value > 0)
            chest->countableBooster.AddLootObject({gift.countableBooster.key, gift.countableBooster.value});
    }
    // The ad button, its callback and SetLootDataAdGift test this flag, so setting it stops a
    // second gift.
    chest->IsLootClaimed = true;
    // The updated chest takes the place of the one it was made from, so that it is paid once.
    LootProfile::DeleteLoot(*chest);
    LootProfile::SaveGiftLootToIndex(*chest, true);
    lootData = *chest;
}

void LootOpenedScreen::OnPressedGiftCardAd()
{
    // A gift already won is not won again.
    if (lootData.IsLootClaimed)
        return;
    AnalyticController::Instance()->AdClick("ChestExtraCard");
    // The card stops bobbing while its ad is asked for.
    if (withAdObject)
        if (const auto bob = withAdObject->GetComponent<TweenAnimation>())
            bob->Stop();
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    if (shownGift && shownGift->coin > 0)
        ads->CoinRewardSuccesfullEvent.Clear();
    const bool shown =
        RewardedAd::TryShow(this,
                            [this] {
                                AdvertisementController::Instance()->OnSuccesfullCompletedRewardedCardAd.Clear();
                                // While the ad ran, SkipLootDataGift may have emptied shownGift or
                                // SetLootData may have set the flag; then nothing is added.
                                if (!shownGift || lootData.IsLootClaimed)
                                    return;
                                SetLootData(*shownGift);
                                MarkGiftClaimed();
                            },
                            {"ChestExtraCard", "ChestScreen", "Card"});
    if (!shown && noAdAvailablePopup)
        noAdAvailablePopup->SetActive(true);
}

// The gift is taken by value because the routine sleeps until SortFastLootElements sets
// AllCompleted, and a reference could outlive its source by then. The claimed flag is read after
// that wait, as it can change meanwhile.
Routine LootOpenedScreen::SetLootDataAdGift(LootDataAdGift gift)
{
    co_await Until([this] { return AllCompleted; });
    if (lootData.IsLootClaimed)
        co_return;
    SetLootData(gift);
    MarkGiftClaimed();
}

// The extra card goes from the pile too, so that no reveal step turns a card that is gone.
void LootOpenedScreen::SkipLootDataGift()
{
    IsLootGainedWithAdCompleted = true;
    if (!withAdObject)
        return;
    std::erase(lootObjects, withAdObject);
    Destroy(withAdObject);
    withAdObject = nullptr;
    // With no gift on show, an ad callback that comes late returns without adding anything.
    shownGift.reset();
}

void LootOpenedScreen::OnPressedDoubleCollect()
{
    if (cardCountTransform)
        cardCountTransform->SetActive(false);
    AnalyticController::Instance()->AdClick("ChestOpenFreeChest");
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    if (!ads->IsRewardedVideoAvailable()) {
        if (noAdAvailablePopup)
            noAdAvailablePopup->SetActive(true);
        return;
    }
    ads->rewardCoinAmount = 0;
    // Handlers left from an earlier offer go first, so that this ad brings the free chest alone.
    ads->OnSuccesfullCompletedRewardedCardAd.Clear();
    ads->OnSuccesfullCompletedRewardedCardAd.Add(this, [this] {
        OnAdCompleted();
        AdvertisementController::Instance()->OnSuccesfullCompletedRewardedCardAd.Clear();
    });
    ads->ShowRewardedCardAd("ChestExtraCard", "ChestScreen", "Chest");
}

void LootOpenedScreen::OnAdCompleted()
{
    doubleCollectButton->GetObject()->SetActive(false);
    const Leagues::List leagues = GameData::GetLeagues()->NormalLeagues();
    const std::string last = Leagues::GetLastCompletedLeagueName();
    // The level is that of the last completed league. A level of 1 can mean a real match or none,
    // so the second search tells them apart: with leagues at levels 3 and 5, in that order, and an
    // id that fits neither, the free chest is made for level 3. An empty list leaves 1.
    int level = 1;
    for (const auto& league : leagues)
        if (league->leagueId == last)
            level = league->LeagueLevel;
    if (level == 1 && !leagues.empty() &&
        std::ranges::none_of(leagues, [&](const auto& l) { return l->leagueId == last; }))
        level = leagues.front()->LeagueLevel;
    LootData free = GameData::GetCertainChestData(level, ChestType::Bronze);
    free.rewardType = "";
    // The free chest follows on the same screen: a key chest's hand-back waits for its collect.
    keepHandBack = dontSkipNewMessage;
    // CollectWithDouble reads lootData, so the current chest has to be paid before
    // SetLootOpenedScreen replaces it. It also turns the object off, which runs OnDisable; the
    // SetActive(true) below then runs OnEnable with the free chest already in place.
    CollectWithDouble();
    doubleCollectClosed = true;
    free.noDoubleWithAd = true;
    // Queued before it is shown, because Pay pays only a chest it finds in the queue.
    LootProfile::SaveGiftLootToIndex(free, true);
    SetLootOpenedScreen(free);
    GetObject()->SetActive(true);
    keepHandBack = false;
    lootGainedWithAd = true;
}

// Pays the queue's version of the chest, found by id, and then removes it, so a second call for
// the same chest finds nothing and returns false. The copy in queued outlives that removal.
bool LootOpenedScreen::Pay(const LootData& shown, bool extraCoins, bool analytics)
{
    std::optional<LootData> queued;
    for (const LootData& chest : LootProfile::GetAllLoots())
        if (chest.lootId == shown.lootId)
            queued = chest;
    if (!queued)
        return false;
    const LootData& chest = *queued;
    if (chest.giftCoin != 0) {
        PlayerProfile::SetCoin(MathExtentions::SaturatingAdd(PlayerProfile::Coin(), chest.giftCoin));
        if (analytics)
            AnalyticController::Instance()->ChestCoin(chest.ChestType,
                                                      MathExtentions::SaturatingAdd(chest.giftCoin, chest.extraCoin));
    }
    if (extraCoins && chest.extraCoin > 0)
        PlayerProfile::SetCoin(MathExtentions::SaturatingAdd(PlayerProfile::Coin(), chest.extraCoin));
    if (chest.giftDiamond > 0) {
        PlayerProfile::SetDiamond(MathExtentions::SaturatingAdd(PlayerProfile::Diamond(), chest.giftDiamond));
        if (analytics)
            AnalyticController::Instance()->ChestDiamond(chest.giftDiamond, chest.ChestType);
    }
    // Each card is read, raised and saved before the next, so two cards of one booster with 2 and
    // 3 add 5. A card whose id the profile does not return is passed over.
    for (const LootObject& card : chest.lootCollectableBooster.lootObjects)
        if (auto booster = PlayerProfile::GetPlayerAbilityData(card.collectableId)) {
            booster->abilityCollected = MathExtentions::SaturatingAdd(booster->abilityCollected, card.collectAmount);
            PlayerProfile::SavePlayerAbilityData(*booster, true);
        }
    for (const LootObject& card : chest.lootCollectableCar.lootObjects)
        if (auto car = PlayerProfile::GetPlayerCarData(card.collectableId)) {
            car->carCollectedAmount = MathExtentions::SaturatingAdd(car->carCollectedAmount, card.collectAmount);
            PlayerProfile::SavePlayerCarData(*car, true);
        }
    for (const LootObject& uses : chest.countableBooster.lootObjects)
        if (auto booster = PlayerProfile::GetPlayerAbilityData(uses.collectableId)) {
            booster->remainingAmount = MathExtentions::SaturatingAdd(booster->remainingAmount, uses.collectAmount);
            PlayerProfile::SavePlayerAbilityData(*booster, true);
        }
    LootProfile::DeleteLoot(chest);
    return true;
}

// Clears the view but leaves lootData alone, since CloseAfterCollect still reads the chest's type.
// withAdObject is emptied because its card was destroyed with the pile.
void LootOpenedScreen::AfterPayment()
{
    collectButton->GetObject()->SetActive(false);
    doubleCollectButton->GetObject()->SetActive(false);
    for (const Ref<Object>& member : listed)
        if (member)
            member->SetActive(false);
    for (const Ref<Object>& card : lootObjects)
        if (card)
            Destroy(card);
    lootObjects.clear();
    withAdObject = nullptr;
}

// The double path pays the extra coins an ad won too: they were shown on a card.
void LootOpenedScreen::CollectWithDouble()
{
    Pay(lootData, true, false);
    AfterPayment();
    GetObject()->SetActive(false);
}

void LootOpenedScreen::CollectBeforeAdLoot()
{
    Pay(lootData, true, true);
    lootGainedWithAd = false;
    doubleCollectClosed = false;
    AfterPayment();
}

void LootOpenedScreen::OnPressedCollect()
{
    if (claimHand)
        Destroy(claimHand->GetObject());
    claimHand = nullptr;
    const bool tutorial = lootData.ChestType == ChestType::TutorialChest;
    if (tutorial)
        Log::Debug("Chest Claim Button Event Call");
    Pay(lootData, true, true);
    lootGainedWithAd = false;
    doubleCollectClosed = false;
    AfterPayment();
    CloseAfterCollect();
}

// Ends the screen in one of two ways. With dontSkipNewMessage set, the popup and the screen are
// turned off and the listeners of ClosedEvent are told; otherwise NotifyPopupController::PassOn
// takes over.
void LootOpenedScreen::CloseAfterCollect()
{
    if (!NotifyController::IsHaveLootMessage() && starGiftView)
        starGiftView->lootCollected = true;
    if (XpGiftView)
        XpGiftView->completedXpView = true;

    const Ref<MenuController> menu = MenuController::Existing();
    if (dontSkipNewMessage) {
        if (const auto popup = GetComponentInParent<NotifyPopupController>())
            popup->SetActive(false);
        else if (menu && menu->notifyPopup)
            menu->notifyPopup->SetActive(false);
        GetObject()->SetActive(false);
        // The event is copied and emptied before it is called, so that a listener hears of one
        // closing and a listener added during the call is kept for the next.
        const Event<> closed = ClosedEvent;
        ClosedEvent.Clear();
        closed.SafeInvoke();
    } else {
        if (lootData.ChestType == ChestType::TutorialChest)
            if (const auto lessons = Scenes::Find<TutorialCarSelectMode>())
                lessons->ActivateButtons();
        if (lootData.ChestType == ChestType::WelcomeChest)
            PlayerProfile::SetWelcomeChestGived(true);
        NotifyPopupController::PassOn(*this, false);
        // The tutorial chest's contents end the lessons' lock on the menu.
        if (lootData.ChestType == ChestType::TutorialChest)
            if (const auto lessons = Scenes::Find<TutorialCarSelectMode>(Hidden::Include))
                lessons->ActivateButtons();
    }
    if (menu)
        menu->UpdateGarageButtonMessage();
    // The first collected chest, of whatever type, ends the collect tutorial and marks the garage
    // one as still to do, so the accept button is judged again.
    if (!PlayerProfile::IsCollectTutorialCompleted()) {
        PlayerProfile::SetIsCollectTutorialCompleted(true);
        PlayerProfile::SetIsGarageTutorialCompleted(false);
        if (const auto regime = Scenes::Find<RegimeSelect>())
            regime->EvaluateAcceptButton();
    }
}
