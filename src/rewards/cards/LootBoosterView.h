#pragma once

#include "core/profile/PlayerBoosterData.h"
#include "rewards/cards/LootVisualView.h"

struct LootObject;

/// A card of one booster's cards: the booster, its level and its bar towards the next level with the cards added.
/// It counts on a copy of the player's record and saves nothing; granting the cards is the caller's job.
class LootBoosterView : public LootVisualView {
    COMPONENT(LootBoosterView, LootVisualView)

public:
    /// At once, counting `extra` cards more than the entry's, such as cards shown on earlier cards.
    void SetFast(const LootObject& entry, int extra);
    /// From the count before the cards to the count after them. With `sum`, the record already holds them.
    void SetLootBoosterView(const LootObject& entry, bool sum);

    void StartYoyoAnimation();
    void OnPressedClaim() { IsClaimed = true; }
    void OnUpAnimationCompleted() { IsUpAnimationCompleted = true; }
    /// The caller wires the ad button itself.
    void OnPressedAd() {}

    Ref<Image> boosterImage, levelUpImage, sliderImage;
    Ref<Label> boosterName, currentLevel, neendedForThisLevelCollected, collectedAtThisLevel, CollectedAmountText;
    Ref<Object> newText, claimButton, adButton;
    Ref<Slider> levelSlider;
    Ref<Object> upPosition;
    std::vector<Ref<TweenAnimation>> DOTweenAnimations;
    Ref<TweenAnimation> yoyoAnimation;
    bool isCompleted = false;
    bool IsClaimed = false;
    bool IsUpAnimationCompleted = false;
    bool isAd = false;

private:
    void OnWake() override;
    /// The record of the entry's booster, with the look of the card set from it.
    PlayerBoosterData ShowBooster(const LootObject& entry);
    void ShowProgress(const Progress& progress);
    Routine AddToCollected(PlayerBoosterData record);

    static Progress ProgressOf(const PlayerBoosterData& record);
};
