/*
 * Plays the card table as one timed coroutine. SetFirstCard puts a copy of the best reward into
 * the deck and, through SetBestValueCard, a second copy into the spot beside it, so it has to run
 * before StartShuffleCards. The deck in Cards and the reward cards in CardTargets are paired by
 * index: reordering CardTargets and sending card i to target i is what makes both the deal and the
 * passes. At the end the deck is hidden and the reward cards, already lying in the same places,
 * become visible and can be claimed. BestCardClaim runs its own routine afterwards.
 */
#include "race_ui/league/cards/RewardCardShuffle.h"

#include "core/util/Collections.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "menu/widgets/Confetti.h"
#include "rewards/cards/LootVisualView.h"

REFLECT(RewardCardShuffle,
        FIELDS(Cards, OriginalCardsCanvasGroup, BestCardRef, BestValueText, MoreRewardsBG, CardBack, ShineRaysVFX,
               Confetti_VFX, CardsSource, DrawClip, DealClip, ShuffleClip, RewardClip, FlipCardClip, BestDealClip))

namespace {

constexpr float DealArc = -500;
constexpr float PassArc = 500;
constexpr int Passes = 3;

// Cards without a claim button are skipped. Inactive children are included, so a control that is
// switched on later already has the right state.
void ShowButtons(const Ref<LootVisualView>& card, bool interactable)
{
    if (!card->ClaimButtonGO)
        return;
    for (const auto& control : card->ClaimButtonGO->GetComponentsInChildren<Control>(Hidden::Include))
        control->SetInteractable(interactable);
}

} // namespace

void RewardCardShuffle::OnWake()
{
    // Scaled to nothing here because ShuffleCards grows it to 1 when the best value appears.
    BestValueText->SetLocalScale(0);
    CardBack->SetActive(false);
}

void RewardCardShuffle::Play(const std::shared_ptr<AudioClip>& clip)
{
    if (CardsSource && clip)
        CardsSource->PlayOneShot(clip);
}

// LocalJump takes local coordinates, so the target's world position is converted into this
// object's space.
Vec3 RewardCardShuffle::PlaceOf(const Ref<LootVisualView>& card) const
{
    return GetObject()->InverseTransformPoint(card->GetObject()->Position());
}

void RewardCardShuffle::SetFirstCard(Ref<LootVisualView> targetCard)
{
    const Ref<LootVisualView> copy = Instantiate(targetCard, Placement(GetObject()));
    copy->SetFirstCard();
    // The placeholder gives its pose and scale to the copy and is then hidden. An empty deck
    // throws here.
    const Ref<Object> first = Cards.at(0);
    copy->GetObject()->SetPose(first->Position(), first->Rotation());
    copy->GetObject()->SetLocalScale(first->LocalScale());
    copy->SetActive(true);
    first->SetActive(false);
    Cards[0] = copy->GetObject();
    FirstCard = copy;
    SetBestValueCard(copy);
}

void RewardCardShuffle::SetBestValueCard(Ref<LootVisualView> targetCard)
{
    const Ref<LootVisualView> copy = Instantiate(targetCard, Placement(BestCardRef->Parent()));
    copy->SetFirstCard();
    copy->GetObject()->SetPose(BestCardRef->Position(), BestCardRef->Rotation());
    copy->GetObject()->SetLocalScale(BestCardRef->LocalScale());
    // Taking over the sibling index keeps the copy at the placeholder's depth in the drawing
    // order.
    copy->GetObject()->SetSiblingIndex(BestCardRef->SiblingIndex());
    // Both wait out of sight until the shuffle brings the best value up.
    BestCardRef->SetActive(false);
    copy->SetActive(false);
    BestCardRef = copy->GetObject();
}

void RewardCardShuffle::StartShuffleCards()
{
    StartRoutine(ShuffleCards());
}

Routine RewardCardShuffle::ShuffleCards()
{
    // The deck comes out, and its first card, the best reward, turns over.
    Play(DrawClip);
    for (size_t i = 0; i < Cards.size(); ++i) {
        const Vec3 scale = Cards[i]->LocalScale();
        Cards[i]->SetLocalScale(0);
        Tween::Scale(Cards[i], scale, 0.2f).SetDelay(float(i) * 0.05f).SetEase(Ease::InCubic);
    }
    // With four cards the last starts growing at 0.15 s and is full size at 0.35 s, well before
    // the flip at 0.85 s.
    const Ref<RewardCardShuffle> self(this);
    Tween::LocalRotate(Cards[0], {0, -180, 0}, 0.3f).SetDelay(0.85f).OnStart(self, [this] { Play(FlipCardClip); });
    co_await Seconds(0.9f);

    Play(DealClip);
    // The faces are swapped 0.05 s into the turn. The turn ends at 1.15 s, and the deal, which
    // rotates the same card again, starts at 1.3 s.
    if (FirstCard) {
        FirstCard->Front->SetActive(false);
        FirstCard->Back->SetActive(true);
    }
    co_await Seconds(0.4f);

    // Dealt onto the reward cards' places, in an order the player cannot follow.
    ExtensionMethods::Shuffle(CardTargets);
    // The fourth card leaves at 0.45 s and lands at 0.85 s, inside the one second waited below.
    // The shorter of the two lists sets how many are dealt.
    for (size_t i = 0; i < Cards.size() && i < CardTargets.size(); ++i) {
        const float delay = float(i) * 0.15f;
        Tween::LocalJump(Cards[i], PlaceOf(CardTargets[i]), DealArc, 1, 0.4f).SetDelay(delay).SetEase(Ease::InBounce);
        Tween::LocalRotate(Cards[i], {0, 0, 0}, 0.3f).SetDelay(delay);
    }
    co_await Seconds(1);

    // The best value stands apart while the deck goes on shuffling.
    Play(ShuffleClip);
    // Both scales are read before they are zeroed, since the tweens below grow the objects back to
    // them.
    const Vec3 bestScale = BestCardRef->LocalScale();
    const Vec3 backScale = CardBack->LocalScale();
    BestCardRef->SetLocalScale(0);
    CardBack->SetLocalScale(0);
    BestCardRef->SetActive(true);
    CardBack->SetActive(true);
    BestValueText->SetAsLastSibling();
    Tween::Scale(MoreRewardsBG, 0, 0.35f).SetDelay(1.4f).SetEase(Ease::InCubic);
    Tween::Scale(BestCardRef, bestScale, 0.5f).SetDelay(1.4f).SetEase(Ease::InCubic).OnComplete(self, [this] {
        Play(BestDealClip);
    });
    Tween::Scale(CardBack, backScale, 0.4f).SetDelay(1.15f).SetEase(Ease::InCubic);
    Tween::Scale(BestValueText, 1, 0.45f).SetDelay(1.4f).SetEase(Ease::OutBounce);

    // Four cards give 2, the last of the three passes; three cards give 1. A deck of two to four
    // cards reaches the reveal within the passes.
    const int revealPass = int(Cards.size()) - 2;
    for (int pass = 0; pass < Passes; ++pass) {
        ShuffleDeck();
        if (pass == revealPass)
            ShineRaysVFX->SetActive(true);
        // The fourth card of a pass starts at 0.3 s and lands at 0.5 s, just as this wait ends.
        co_await Seconds(0.5f);
        if (pass != revealPass)
            continue;
        co_await Seconds(0.4f);
        for (const auto& card : Cards)
            card->SetActive(false);
        for (const auto& card : CardTargets) {
            if (!card->ClaimButtonGO)
                continue;
            const Vec3 scale = card->ClaimButtonGO->LocalScale();
            card->ClaimButtonGO->SetLocalScale(0);
            Tween::Scale(card->ClaimButtonGO, scale, 0.25f).SetEase(Ease::OutQuad);
        }
        OriginalCardsCanvasGroup->SetAlpha(1);
        // The buttons grow for 0.25 s and become pressable after 0.3 s, so none can be claimed
        // while still growing.
        co_await Seconds(0.3f);
        for (const auto& card : CardTargets)
            ShowButtons(card, true);
        OriginalCardsCanvasGroup->interactable = true;
    }
}

void RewardCardShuffle::ShuffleDeck()
{
    // The deck keeps its order and the targets move on under it, so the index pairing changes and
    // the cards jump to new places.
    ExtensionMethods::ShiftItems(CardTargets);
    for (size_t i = 0; i < Cards.size() && i < CardTargets.size(); ++i)
        Tween::LocalJump(Cards[i], PlaceOf(CardTargets[i]), PassArc, 1, 0.2f).SetDelay(float(i) * 0.1f);
}

void RewardCardShuffle::BestCardClaim(Ref<LootVisualView> card)
{
    StartRoutine(Celebrate(card));
}

Routine RewardCardShuffle::Celebrate(Ref<LootVisualView> card)
{
    Confetti_VFX->SetPosition(card->GetObject()->Position());
    Confetti_VFX->SetActive(true);
    // The effect object is switched on first, then its confetti is started. The confetti and the
    // shine are both optional.
    if (const auto confetti = Confetti_VFX->GetComponentInChildren<Confetti>(Hidden::Include))
        confetti->Play();
    if (card->ShineBG)
        card->ShineBG->SetActive(true);
    co_await Seconds(1);
    Play(RewardClip);
    Tween::PunchScale(card, 0.25f, 0.25f, 1, 0.25f);
}
