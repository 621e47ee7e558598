#pragma once

#include "engine/scene/Component.h"

class AudioClip;
class AudioSource;
class CanvasGroup;
class LootVisualView;

/// The card table of the reward cards: the best reward shown face up, turned, dealt onto the reward cards' places and
/// shuffled, the best value shown on its own, and at last the reward cards with their claim buttons.
class RewardCardShuffle : public Component {
    COMPONENT(RewardCardShuffle, Component)

public:
    /// A face-up copy of the card takes the deck's first place and stands as the best value.
    void SetFirstCard(Ref<LootVisualView> targetCard);
    void SetBestValueCard(Ref<LootVisualView> targetCard);
    void StartShuffleCards();
    /// Celebrates the claimed best reward on its card.
    void BestCardClaim(Ref<LootVisualView> card);

    /// The face-down deck, one card per reward card.
    std::vector<Ref<Object>> Cards;
    /// The reward cards, in the screen's order until the deal shuffles them.
    std::vector<Ref<LootVisualView>> CardTargets;
    Ref<LootVisualView> FirstCard;
    Ref<CanvasGroup> OriginalCardsCanvasGroup;
    Ref<Object> BestCardRef, BestValueText, MoreRewardsBG, CardBack, ShineRaysVFX, Confetti_VFX;
    Ref<AudioSource> CardsSource;
    std::shared_ptr<AudioClip> DrawClip, DealClip, ShuffleClip, RewardClip, FlipCardClip, BestDealClip;

private:
    void OnWake() override;
    Routine ShuffleCards();
    /// Every deck card jumps to its reward card's place, one after the other.
    void ShuffleDeck();
    Vec3 PlaceOf(const Ref<LootVisualView>& card) const;
    void Play(const std::shared_ptr<AudioClip>& clip);
    Routine Celebrate(Ref<LootVisualView> card);
};
