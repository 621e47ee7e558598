// The chest-opening screen's cards: built face down from the chest's contents, the extra card of the ad last.

#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "rewards/cards/LootBoosterView.h"
#include "rewards/cards/LootCarView.h"
#include "rewards/cards/LootCoinView.h"
#include "rewards/cards/LootCountableBoosterView.h"
#include "rewards/chests/LootOpenedScreen.h"
#include "rewards/chests/LootProfile.h"

namespace {

/// How far above the chest the extra card waits, in the screen's units.
constexpr float GiftCardRise = 5;

// Adds up every entry with this id, since a list may name the same card more than once: entries of
// 3 and 2 give 5. An id that is not in the list gives 0.
int AmountOfCards(const LootCollectableData& cards, const std::string& id)
{
    int amount = 0;
    for (const LootObject& card : cards.lootObjects)
        if (card.collectableId == id)
            amount = MathExtentions::SaturatingAdd(amount, card.collectAmount);
    return amount;
}

// Makes a card under parent with its back showing. The back may carry an ad button, which is
// switched off here because only the extra card offers an ad.
template <class View>
Ref<View> FaceDown(const Prefab<View>& prefab, const Ref<Object>& parent)
{
    const Ref<View> card = Instantiate(prefab, Placement(parent));
    card->Front->SetActive(false);
    card->Back->SetActive(true);
    if (const Ref<Object> ad = card->Back->Find("AdButton"))
        ad->SetActive(false);
    return card;
}

} // namespace

// One card a frame while the chest opens, so that no frame makes them all; each waits inactive until the pile shows.
Routine LootOpenedScreen::BuildCards()
{
    // The list grows over many frames, so the flag drops before the first card and rises only
    // after the extra card is in. Until then lootObjects is incomplete.
    cardsBuilt = false;
    lootObjects.clear();
    const Ref<Object> parent = GetObject();
    // The order of these calls is the order of the pile: coins, diamonds, extra coins, countable
    // boosters, boosters, cars. An amount of zero makes no card.
    const auto add = [this](const Ref<Object>& card) {
        card->SetActive(false);
        lootObjects.push_back(card);
    };
    if (lootData.giftCoin > 0) {
        const auto card = FaceDown(lootCoinView, parent);
        card->SetFast(lootData.giftCoin);
        add(card->GetObject());
        co_await NextFrame();
    }
    if (lootData.giftDiamond > 0) {
        const auto card = FaceDown(lootDiamondView, parent);
        card->SetFast(lootData.giftDiamond);
        add(card->GetObject());
        co_await NextFrame();
    }
    // Extra coins get a card of their own instead of being added to the first one, so a chest can
    // show two coin cards.
    if (lootData.extraCoin > 0) {
        const auto card = FaceDown(lootCoinView, parent);
        card->SetFast(lootData.extraCoin);
        add(card->GetObject());
        co_await NextFrame();
    }
    for (const LootObject& entry : lootData.countableBooster.lootObjects) {
        const auto card = FaceDown(lootCountableBoosterView, parent);
        card->SetLootCountableBoosterView(entry, 0);
        add(card->GetObject());
        co_await NextFrame();
    }
    for (const LootObject& entry : lootData.lootCollectableBooster.lootObjects) {
        // A booster the profile does not know is logged and left out, so the pile can hold fewer
        // cards than the chest has entries. Cars are treated the same way below.
        if (!PlayerProfile::GetPlayerAbilityData(entry.collectableId)) {
            Log::Info("No booster {} for a card of chest {}", entry.collectableId, lootData.lootId);
            continue;
        }
        const auto card = FaceDown(lootBoosterView, parent);
        card->SetFast(entry, 0);
        add(card->GetObject());
        co_await NextFrame();
    }
    for (const LootObject& entry : lootData.lootCollectableCar.lootObjects) {
        if (!PlayerProfile::GetPlayerCarData(entry.collectableId)) {
            Log::Info("No car {} for a card of chest {}", entry.collectableId, lootData.lootId);
            continue;
        }
        const auto card = FaceDown(lootCarView, parent);
        card->SetFastCarView(entry, 0);
        card->SetCarRarity(entry.collectableId);
        add(card->GetObject());
        // Its car's picture is taken now, drawn once all but clear where the pile shows it, rather than as it turns.
        const Ref<Object> shown = card->GetObject();
        shown->SetParent(cardsParent, false);
        const Ref<CanvasGroup> veil = shown->AddComponent<CanvasGroup>();
        veil->SetAlpha(0.004f);
        card->Front->SetActive(true);
        card->Back->SetActive(false);
        // The card has to be active with its front showing for this one frame. Afterwards it goes
        // back to the state of the other cards: inactive, face down and fully opaque.
        shown->SetActive(true);
        co_await NextFrame();
        shown->SetActive(false);
        card->Front->SetActive(false);
        card->Back->SetActive(true);
        veil->SetAlpha(1);
    }
    // The welcome chest, a chest already marked as claimed and the tutorial chest get no extra
    // card. GetLootDataGained is called only when none of these applies.
    const bool offer = lootData.ChestType != ChestType::WelcomeChest && !lootData.IsLootClaimed &&
                       lootData.lootId != GameData::StarLootTutorialLootId;
    if (offer)
        SetLootSecondGiftData(GetLootDataGained());
    cardsBuilt = true;
}

// A null card, a card of another kind and a car card without the label all give false. The label's
// own flag is read, so the answer does not depend on the card itself being active, which it is not
// while it waits in the pile.
bool LootOpenedScreen::IsNewCar(const Ref<Object>& card) const
{
    const auto car = card ? card->GetComponent<LootCarView>() : Ref<LootCarView>{};
    return car && car->newText && car->newText->IsActiveSelf();
}

// The extra card stands face down with its ad button; what it shows counts the chest's own cards of the same id once.
void LootOpenedScreen::SetLootSecondGiftData(const LootDataAdGift& gift)
{
    const Ref<Object> parent = GetObject();
    Ref<LootVisualView> card;
    // Only the first kind with an amount above 0 becomes a card, tried in the order coins,
    // booster, car. With none of them the method returns before it changes shownGift, withAdObject
    // or the pile.
    if (gift.coin > 0) {
        const auto coins = Instantiate(lootCoinView, Placement(parent));
        coins->SetFast(gift.coin);
        card = coins;
    } else if (gift.booster.value > 0) {
        const auto booster = Instantiate(lootBoosterView, Placement(parent));
        const int held = AmountOfCards(lootData.lootCollectableBooster, gift.booster.key);
        booster->isCompleted = false;
        // If the chest holds 3 cards of this booster and the gift adds 2, the card shows 5.
        booster->SetFast(LootObject{gift.booster.key, gift.booster.value + held}, 0);
        card = booster;
    } else if (gift.car.value > 0) {
        inAnimation = true;
        const auto car = Instantiate(lootCarView, Placement(parent));
        const int held = AmountOfCards(lootData.lootCollectableCar, gift.car.key);
        car->isCompleted = false;
        car->SetFastCarView(LootObject{gift.car.key, gift.car.value + held}, 0);
        car->SetCarRarity(gift.car.key);
        card = car;
    }
    if (!card)
        return;
    shownGift = gift;
    withAdObject = card->GetObject();
    // It waits above the chest's place, where it stays when the pile is laid beneath it; the chest may still be
    // dropping in.
    const Vec3 above = parent->InverseTransformPoint(lootCenterPosition->Position()) + Vec3{0, GiftCardRise, 0};
    // The chest's position is taken into the parent's space, raised there and turned back, so the
    // rise is measured in the parent's units whatever its scale: a local height of 2 becomes 7.
    withAdObject->SetPosition(parent->TransformPoint(above));
    card->Front->SetActive(false);
    card->Back->SetActive(true);
    // FaceDown would have switched this button off, so the extra card is made without it; here the
    // button is shown and tied to the ad.
    if (const Ref<Object> ad = card->Back->Find("AdButton")) {
        ad->SetActive(true);
        if (const auto button = ad->GetComponent<Button>())
            button->OnClick.Add(this, &LootOpenedScreen::OnPressedGiftCardAd);
    }
    if (const auto bob = card->GetObject()->GetComponent<TweenAnimation>()) {
        bob->loops = -1;
        bob->Play();
    }
    // Inactive like the other cards until the pile shows it. BuildCards calls this method after
    // adding its own cards, which is what puts this one last.
    withAdObject->SetActive(false);
    lootObjects.push_back(withAdObject);
}

void LootOpenedScreen::MarkGiftClaimed()
{
    // No extra card was made, so there is nothing to mark or turn.
    if (!withAdObject)
        return;
    const Ref<Object> card = withAdObject;
    // These are the three kinds SetLootSecondGiftData can make, and a card is one of them, so the
    // first match is enough.
    if (const auto coins = card->GetComponent<LootCoinView>())
        coins->IsClaimed = true;
    else if (const auto booster = card->GetComponent<LootBoosterView>())
        booster->IsClaimed = true;
    else if (const auto car = card->GetComponent<LootCarView>())
        car->IsClaimed = true;
    // Won, it turns to show what it holds.
    if (const Ref<Object> ad = Part(card, "Back/AdButton"))
        ad->SetActive(false);
    // Every extra card needs parts named Front and Back; only the ad button may be absent.
    Part(card, "Front")->SetActive(true);
    Part(card, "Back")->SetActive(false);
    Tween::PunchScale(card, 0.25f, 0.4f, 6, 1);
    if (const auto bob = card->GetComponent<TweenAnimation>())
        bob->Play();
    PlayClip(0);
}
