/*
 * Runs the reward screen from dealing the cards to leaving for the next scene. OnStart draws the
 * best reward and deals the cards; a press then goes through CreateReward, which makes the view of
 * what was drawn, and Claim, which pays at once for a free card or from the ad's callback
 * otherwise. Both ways end in Reward, which books into the stored profile record. Later draws read
 * that record again, so they take account of what was already booked. The opened-card count and
 * the flag for the best reward steer the odds, and the done button leads through an optional offer
 * to Finish.
 */
#include "race_ui/league/cards/EndGameRewards.h"

#include "core/profile/PlayerProfile.h"
#include "core/save/StoredValue.h"
#include "data/GameData.h"
#include "data/chests/LootData.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "menu/loading/IntersitialScene.h"
#include "menu/notifications/TextMessageBox.h"
#include "menu/payout/EndGameRewardMessageEventView.h"
#include "online/ads/AdBanner.h"
#include "online/ads/AdvertisementController.h"
#include "online/starters/SmartLookStarter.h"
#include "race/flow/GameController.h"
#include "race_ui/GameUiController.h"
#include "race_ui/league/cards/RewardCardDraws.h"
#include "race_ui/league/cards/RewardCardShuffle.h"
#include "rewards/cards/LootBoosterView.h"
#include "rewards/cards/LootCarView.h"
#include "rewards/cards/LootCoinView.h"
#include "rewards/cards/LootCountableBoosterView.h"
#include "shop/messages/NoMoreAdPopupView.h"

REFLECT(EndGameRewards,
        FIELDS(LootCoinViewPrefab, LootDiamondViewPrefab, LootPerfectLaunchView, LootBoosterViewPrefab,
               LootCarViewPrefab, LootCountableBoosterView, RewardCardShuffleManager, parent, LootInstantViewPrefab,
               doneButton),
        HANDLERS(PressedDone, DoneActivate))

namespace {

/// How long the player is told that an interstitial comes.
constexpr float AdBannerSeconds = 2;

constexpr int Cards = 4;
constexpr int NoAdPopupOrder = 100;
constexpr char NoAdPopupPath[] = "Popups/NotifyPopups/NoAdPopup";

/// The flags and animations that every kind of reward view keeps under its own names.
struct ViewParts {
    // The pointers lead into the view itself, so they hold only as long as the view lives. All are
    // null for a view of another type, and callers test each one before use.
    bool* isAd = nullptr;
    bool* isClaimed = nullptr;
    Ref<TweenAnimation> yoyo;
    std::vector<Ref<TweenAnimation>>* animations = nullptr;
};

// The view classes are asked for one by one, because each declares these members itself. Diamonds,
// instant boosters and perfect launches are found under LootCoinView, since their prefabs are of
// that type.
ViewParts PartsOf(LootVisualView& view)
{
    if (auto* coin = dynamic_cast<LootCoinView*>(&view))
        return {&coin->isAd, &coin->IsClaimed, coin->yoyoAnimation, &coin->DOTweenAnimations};
    if (auto* booster = dynamic_cast<LootBoosterView*>(&view))
        return {&booster->isAd, &booster->IsClaimed, booster->yoyoAnimation, &booster->DOTweenAnimations};
    if (auto* car = dynamic_cast<LootCarView*>(&view))
        return {&car->isAd, &car->IsClaimed, car->yoyoAnimation, &car->DoTweenAnimations};
    if (auto* countable = dynamic_cast<::LootCountableBoosterView*>(&view))
        return {&countable->isAd, &countable->IsClaimed, countable->yoyoAnimation, &countable->animations};
    return {};
}

/// The name of the reward in its ad's analytics.
const char* AdRewardName(const LootDataAdGift& reward)
{
    // The first amount above 0 decides, in the same order as in MakeView and Book, so the name
    // matches the reward that is shown and booked. A reward with none of the tested amounts falls
    // through to the last name.
    if (reward.countableBooster.value > 0)
        return "CountableBooster";
    if (reward.coin > 0)
        return "Coin";
    if (reward.diamond > 0)
        return "Diamond";
    if (reward.instantBooster > 0)
        return "InstantBooster";
    if (reward.perfectLaunch > 0)
        return "PerfectLaunch";
    if (reward.booster.value > 0)
        return "Booster";
    return "CarCard";
}

// Keeps one entry per key: 2 cards added to an entry of 3 make it 5, and an unknown key gets a new
// entry.
void AddCards(EndGameRewardData::Amounts& pairs, const LootDataAdGift::Cards& cards)
{
    for (auto& pair : pairs)
        if (pair.key == cards.key) {
            pair.value += cards.value;
            return;
        }
    pairs.push_back(cards);
}

int BookedCards(const EndGameRewardData::Amounts& pairs, const std::string& id)
{
    int cards = 0;
    for (const auto& [bookedId, amount] : pairs)
        if (bookedId == id)
            cards += amount;
    return cards;
}

// The button is searched for among hidden children as well, so an action can be set while the
// holder or its button is switched off. A missing holder or button leaves nothing to do.
void SetButtonAction(const Ref<Object>& holder, Component* owner, std::function<void()> action)
{
    if (!holder)
        return;
    if (const auto button = holder->GetComponentInChildren<Button>(Hidden::Include))
        button->OnClick.Set(owner, std::move(action));
}

} // namespace

// Reads the index without changing it; PressedDone raises it. With nothing stored it is 1, which
// makes the free card give the best reward, while 2 does so for the first ad card.
int EndGameRewards::GetRewardIndex()
{
    return AsCount(Preferences::GetInt(RewardIndexKey, 1), 1);
}

// This and the two getters below build their draws from the record as it is stored at the call, so
// cards booked by an opened card reduce the room left for the next draw.
LootDataAdGift EndGameRewards::GetOpenCardSection() const
{
    return RewardCardDraws(PlayerProfile::GetEndGameRewardData()).GetOpenCardSection();
}

LootDataAdGift EndGameRewards::GetFreeCardSection() const
{
    return RewardCardDraws(PlayerProfile::GetEndGameRewardData()).GetFreeCardSection();
}

LootDataAdGift EndGameRewards::GetRewardCardSection() const
{
    return RewardCardDraws(PlayerProfile::GetEndGameRewardData()).GetRewardCardSection();
}

void EndGameRewards::OnStart()
{
    // Drawn once and kept, so that the reward shown before the shuffle is the very one a winning
    // card gives later.
    bestReward = GetOpenCardSection();
    doneButton->SetActive(false);

    Ref<LootVisualView> best;
    if (bestReward.coin > 0 || bestReward.diamond > 0 || bestReward.instantBooster > 0 ||
        bestReward.perfectLaunch > 0 || bestReward.booster.value > 0 || bestReward.car.value > 0) {
        // MakeView looks at the countable booster first, so it is emptied here to let one of the
        // kinds tested above be shown.
        LootDataAdGift shown = bestReward;
        shown.countableBooster = {};
        best = MakeView(shown, parent, false);
    } else {
        Log::Error("Bug");
    }
    if (best)
        lootVisualViews.push_back(best);
    // These views only stand in as cards: when one is opened, CreateReward makes a separate view
    // of what was drawn. They also fill all four places if no best view could be made.
    while (int(lootVisualViews.size()) < Cards)
        lootVisualViews.push_back(Instantiate(LootCoinViewPrefab, Placement(parent)));

    // The shuffle gets its cards, and which of them is the best one, before it is started at the
    // end of this method.
    for (const auto& card : lootVisualViews)
        RewardCardShuffleManager->CardTargets.push_back(card);
    if (best)
        RewardCardShuffleManager->SetFirstCard(best);
    // The cards lie face down until they are opened; which of them holds what is drawn only then.
    for (const auto& card : lootVisualViews) {
        card->Front->SetActive(false);
        card->Back->SetActive(true);
        if (card->AdButtonGO)
            card->AdButtonGO->SetActive(false);
        if (card->ClaimButtonGO) {
            card->ClaimButtonGO->SetActive(true);
            SetButtonAction(card->ClaimButtonGO, this, [this, card] { OnPressedClaimButton(card); });
        }
    }
    RewardCardShuffleManager->StartShuffleCards();
}

void EndGameRewards::OnPressedClaimButton(Ref<LootVisualView> card)
{
    // Only one card opens for free, so a further press on a claim button does nothing.
    if (openedCard > 0)
        return;
    // The free choice ends for all cards at once, and their ad buttons take over. The chosen card
    // gets one too, but CreateReward then disables the card's graphics.
    for (const auto& each : lootVisualViews) {
        if (each->ClaimButtonGO)
            each->ClaimButtonGO->SetActive(false);
        if (each->AdButtonGO) {
            each->AdButtonGO->SetActive(true);
            SetButtonAction(each->AdButtonGO, this, [this, each] { OnPressedClaimAd(each); });
        }
    }
    constexpr int BestChance = 5;
    // The first reward screen is certain to give the best reward. On later ones it takes a roll
    // from 0 to 5.
    const bool best = GetRewardIndex() == 1 || RewardCardDraws::Roll() <= BestChance;
    // Despite its name, the flag says that the best reward has been handed to a card, free or for
    // an ad. Once set, OnPressedClaimAd no longer offers it.
    if (best)
        isFreeRewardGived = true;
    CreateReward(card, best ? bestReward : GetFreeCardSection(), false, best);
    ++openedCard;
    DoneActivate();
}

void EndGameRewards::OnPressedClaimAd(Ref<LootVisualView> card)
{
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    // Without a video the player gets a message and the card stays unopened: openedCard is
    // unchanged and the button can be pressed again.
    if (!ads->IsRewardedVideoAvailable()) {
        const auto popup = Instantiate<TextMessageBox>(NoAdPopupPath, Placement(GetObject()));
        popup->dontPassNextMessage = true;
        popup->raceScene = true;
        popup->GetObject()->SetLocalPosition(Vec3{0});
        // A popup with its own canvas is lifted over the screen by its sorting order; one without
        // is drawn last among its siblings instead.
        if (const auto canvas = popup->GetComponent<Canvas>()) {
            canvas->overrideSorting = true;
            canvas->sortingOrder = NoAdPopupOrder;
        } else {
            popup->GetObject()->SetAsLastSibling();
        }
        popup->SetActive(true);
        return;
    }
    if (!isFreeRewardGived) {
        // The chance of the best reward grows with each opened card. After the free card the roll
        // may be at most 15, after the first ad card 45, and from then on 100.
        const int threshold = openedCard == 1 ? 15 : openedCard == 2 ? 45 : 100;
        if (GetRewardIndex() == 2 || RewardCardDraws::Roll() <= threshold) {
            isFreeRewardGived = true;
            CreateReward(card, bestReward, true, true);
            ++openedCard;
            return;
        }
    }
    // Reached when the best reward is already out or the roll missed it; the card then gets an
    // ordinary draw for ad cards.
    CreateReward(card, GetRewardCardSection(), true, false);
    ++openedCard;
}

Ref<LootVisualView> EndGameRewards::MakeView(const LootDataAdGift& reward, const Ref<Object>& at, bool countBooked)
{
    const Placement placement(at);
    // Without countBooked an empty record is used, so the card views start from a count of 0.
    const EndGameRewardData booked = countBooked ? PlayerProfile::GetEndGameRewardData() : EndGameRewardData{};
    if (reward.countableBooster.value > 0) {
        const auto view = Instantiate(LootCountableBoosterView, placement);
        view->SetLootCountableBoosterView(LootObject{reward.countableBooster.key, reward.countableBooster.value}, 0);
        return view;
    }
    // The four plain amounts share one view type and differ only in prefab and value.
    const auto amount = [&](const Prefab<LootCoinView>& prefab, int value) {
        const auto view = Instantiate(prefab, placement);
        view->SetFast(value);
        return Ref<LootVisualView>(view);
    };
    if (reward.coin > 0)
        return amount(LootCoinViewPrefab, reward.coin);
    if (reward.diamond > 0)
        return amount(LootDiamondViewPrefab, reward.diamond);
    if (reward.instantBooster > 0)
        return amount(LootInstantViewPrefab, reward.instantBooster);
    if (reward.perfectLaunch > 0)
        return amount(LootPerfectLaunchView, reward.perfectLaunch);
    // The view receives the new cards and, separately, those of the same id already in the record.
    // Book runs only after the view is made, so the new cards are not in the second number.
    if (reward.booster.value > 0) {
        const auto view = Instantiate(LootBoosterViewPrefab, placement);
        view->isCompleted = false;
        view->SetFast({reward.booster.key, reward.booster.value},
                      BookedCards(booked.boosterGainedAmountsPairs, reward.booster.key));
        return view;
    }
    if (reward.car.value > 0) {
        const auto view = Instantiate(LootCarViewPrefab, placement);
        view->isCompleted = false;
        view->SetFastCarView({reward.car.key, reward.car.value},
                             BookedCards(booked.carGainedAmountsPairs, reward.car.key));
        view->SetCarRarity(reward.car.key);
        return view;
    }
    return {};
}

void EndGameRewards::CreateReward(Ref<LootVisualView> card, const LootDataAdGift& reward, bool isAd, bool isBestReward)
{
    // The card's face and buttons give way to the reward.
    for (const auto& graphic : card->GetComponentsInChildren<Graphic>())
        graphic->SetEnabled(false);
    // The view is made under this screen, not under the card, whose graphics have just been
    // disabled. It therefore has to take over the card's place, rotation and size by hand.
    const Ref<LootVisualView> view = MakeView(reward, GetObject(), true);
    if (!view) {
        Log::Error("Bug");
        return;
    }
    const Ref<Object> place = card->GetObject();
    view->GetObject()->SetPose(place->Position(), place->Rotation());
    // A local scale is multiplied by the parent's, so the card's world scale is divided by this
    // screen's. A card at 0.5 under a screen at 2 needs 0.25.
    view->GetObject()->SetLocalScale(place->WorldScale() / GetObject()->WorldScale());
    view->SetActive(true);
    Claim(card, view, reward, isAd, isBestReward);
}

void EndGameRewards::Claim(Ref<LootVisualView> card, Ref<LootVisualView> view, LootDataAdGift reward, bool isAd,
                           bool isBestReward)
{
    ViewParts parts = PartsOf(*view);
    if (parts.isAd)
        *parts.isAd = isAd;
    if (parts.yoyo)
        parts.yoyo->Stop();
    // A free card is paid within this call, so its reward is in the record before
    // OnPressedClaimButton shows the done button.
    if (!isAd) {
        Reward(card, view, reward, isBestReward);
        return;
    }
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    // Without an ad the card shows what it held, and gives nothing.
    if (!ads->IsRewardedVideoAvailable())
        return;
    // The handler is in place before the ad is shown, so its completion finds it. It holds its own
    // copy of the reward, because the drawn value passed to CreateReward may be gone when the ad
    // ends.
    ads->OnSuccesfullCompletedRewardedCardAd.Set(view, [this, card, view, reward, isBestReward] {
        dontShowRewardedAd = true;
        if (const auto controller = AdvertisementController::Instance())
            controller->OnSuccesfullCompletedRewardedCardAd.Clear();
        Reward(card, view, reward, isBestReward);
    });
    // The index counts from 0 in the order of lootVisualViews, not by where the shuffle left the
    // card: the third card made gives "EndGameReward 2".
    const auto index = std::ranges::find(lootVisualViews, card) - lootVisualViews.begin();
    ads->ShowRewardedCardAd(std::string(AdPlace) + " " + std::to_string(index), AdPlace, AdRewardName(reward));
}

void EndGameRewards::Reward(Ref<LootVisualView> card, Ref<LootVisualView> view, const LootDataAdGift& reward,
                            bool isBestReward)
{
    const ViewParts parts = PartsOf(*view);
    if (parts.isClaimed)
        *parts.isClaimed = true;
    // The shuffle is told the card, not the new view, because the cards are what OnStart
    // registered with it.
    if (isBestReward)
        RewardCardShuffleManager->BestCardClaim(card);
    // Booking comes before the animations, so the reward is stored by the time the player sees
    // them.
    Book(reward);
    if (parts.animations)
        for (const auto& animation : *parts.animations)
            if (animation)
                animation->Play();
}

void EndGameRewards::Book(const LootDataAdGift& reward)
{
    // Booked into the stored record at once, so that a game closed on this screen keeps what the cards gave.
    EndGameRewardData record = PlayerProfile::GetEndGameRewardData();
    // One kind is booked per reward, tested in MakeView's order so that it is the kind on display.
    // Car and booster cards are merged by key, while each countable booster is a new entry.
    if (reward.countableBooster.value > 0)
        record.countableBoosterGained.push_back(reward.countableBooster);
    else if (reward.coin > 0)
        record.coinAmount += reward.coin;
    else if (reward.diamond > 0)
        record.diamondAmount += reward.diamond;
    else if (reward.instantBooster > 0)
        record.instantBoosterAmount += reward.instantBooster;
    else if (reward.perfectLaunch > 0)
        record.perfectLaunch += reward.perfectLaunch;
    else if (reward.booster.value > 0)
        AddCards(record.boosterGainedAmountsPairs, reward.booster);
    else if (reward.car.value > 0)
        AddCards(record.carGainedAmountsPairs, reward.car);
    record.noReward = false;
    // The record is a local copy, so nothing above is kept until this save.
    PlayerProfile::SaveEndGameRewardDataWithNoEvent(record);
    // A run whose places paid nothing queued no pay-out at its settlement.
    EndGameRewardMessageEventView::QueuePayout();
}

void EndGameRewards::DoneActivate()
{
    doneButton->SetActive(true);
}

void EndGameRewards::PressedDone()
{
    // Lets a second press fall through, which would otherwise raise the index again and leave the
    // screen twice.
    if (std::exchange(done, true))
        return;
    // Counted on leaving, so a screen closed before done keeps its index, and with it the certain
    // best reward of the first two screens.
    Preferences::SetInt(RewardIndexKey, GetRewardIndex() + 1);
    // A player who may still see adverts is offered to be rid of them once, before leaving.
    const bool spared = PlayerProfile::RaceCount() < GameData::IntersitialMinRaceCount || PlayerProfile::NOADS() ||
                        PlayerProfile::IsAnyConsumbalePurchased() || dontShowRewardedAd ||
                        PlayerProfile::ShowedBuyNoMoreAdPopup();
    const Ref<GameUiController> race = GameUiController::Instance();
    if (!spared && race) {
        if (const Ref<NoMoreAdPopupView> offer = race->ShowNoMoreAdPopup()) {
            // Finish now waits for the offer to be cancelled, and the return below keeps the
            // screen from being left underneath it.
            offer->Cancelled.Add(this, [this] { Finish(); });
            offer->SetActive(true);
            return;
        }
    }
    Finish();
}

void EndGameRewards::Finish()
{
    // Takes the last steps before the scene changes, reached straight from PressedDone or through
    // the cancelled offer. The ad conditions are read afresh here, since they may have changed
    // while the offer was open.
    GameController::firstNormalRace = false;
    // A session is recorded only until the player's first finished league run.
    SmartLookStarter::SetIsSmartLookRecorded(true);
    if (const Ref<SmartLookStarter> recorder = SmartLookStarter::Existing())
        recorder->StopRecording();
    OnDone.SafeInvoke();
    // The run was booked as its result settled and as each card opened; done only leaves, through the interstitial
    // scene unless this player is spared its ad.
    const bool spared = PlayerProfile::RaceCount() < GameData::IntersitialMinRaceCount || PlayerProfile::NOADS() ||
                        PlayerProfile::IsAnyConsumbalePurchased() || dontShowRewardedAd ||
                        !AdvertisementController::Instance()->CanShowIntersitial();
    // Both statics are set before the scene loads, so that it finds them. The callback captures
    // nothing and so does not depend on this screen still existing.
    IntersitialScene::ShowAd = !spared;
    IntersitialScene::OnCompleted = [] { Scenes::Load(IntersitialScene::MemorySceneName); };
    // Before an interstitial the player is told for two seconds that one comes.
    if (!spared)
        if (const Ref<AdBanner> banner = AdBanner::Instance()) {
            banner->SpawnAdBanner(AdBannerSeconds, [] { Scenes::Load(IntersitialScene::SceneName); });
            return;
        }
    // Reached when no ad is due or there is no banner to announce one. The same scene is loaded in
    // both cases, and ShowAd carries the difference.
    Scenes::Load(IntersitialScene::SceneName);
}
