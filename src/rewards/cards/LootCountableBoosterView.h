#pragma once

#include "rewards/cards/LootVisualView.h"

struct BoosterPreset;
struct LootObject;

/// A card of a countable booster's uses: its picture, the uses won and its name.
class LootCountableBoosterView : public LootVisualView {
    COMPONENT(LootCountableBoosterView, LootVisualView)

public:
    void SetLootCountableBoosterView(const BoosterPreset& boosterPreset, int oldValue, int countedAmount);
    void SetLootCountableBoosterView(const LootObject& lootObject, int extra);

    Ref<Label> collectedAmount, boosterName;
    Ref<Image> boosterView;
    Ref<TweenAnimation> yoyoAnimation;
    std::vector<Ref<TweenAnimation>> animations;
    bool IsClaimed = false;
    bool isAd = false;

private:
    void OnWake() override;
};
