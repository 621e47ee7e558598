#pragma once

#include "engine/base/Event.h"
#include "rewards/cards/LootVisualView.h"

/// A card of coins, or with another look of diamonds, instant boosters or perfect launches: an amount to count.
class LootCoinView : public LootVisualView {
    COMPONENT(LootCoinView, LootVisualView)

public:
    void SetFast(int amount);
    /// Shows the amount and finishes 1.2 s later.
    void SetLootCoinCoroutine(int amount);
    /// Counts the label a unit at a time to the target.
    void SetWithAnimation(int target);
    Routine CoinCoroutineWithAnimation(int target);

    void StartYoyoAnimation();
    void OnPressedClaim() { IsClaimed = true; }
    /// The caller wires the ad button itself.
    void OnPressedWatchAddButton() {}

    Ref<Object> claimButton, watchAddButton;
    Ref<Label> coinText;
    Ref<Object> upPoint;
    std::vector<Ref<TweenAnimation>> DOTweenAnimations;
    Ref<TweenAnimation> yoyoAnimation;
    Event<> OpenCarPressed;
    bool IsUpAnimationCompleted = false;
    /// The card has finished showing itself.
    bool isCompleted = false;
    /// The card's reward was taken, by its claim or its ad.
    bool IsClaimed = false;
    bool isAd = false;

private:
    void OnWake() override;
    void OnDisable() override;
    Routine FinishLater();

    RoutineHandle running;
};
