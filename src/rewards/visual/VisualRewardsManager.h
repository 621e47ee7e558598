#pragma once

#include "engine/scene/Component.h"

class Material;
class Sprite;

enum class VisualRewardType { Coin, Diamond, Star, Car, Booster, InstantBooster, PerfectLaunch, Key };

/// Plays the fly-ins of paid rewards to their counters. It pays nothing itself.
class VisualRewardsManager : public Component {
    COMPONENT(VisualRewardsManager, Component)

public:
    inline static Ref<VisualRewardsManager> Instance;

    void ShowReward(VisualRewardType type, int amount, std::shared_ptr<Sprite> sprite, int iconCount,
                    std::shared_ptr<Material> material);

    Event<Ref<VisualRewardsManager>> onDiamondIncrementDone;
    Event<Ref<VisualRewardsManager>> onKeyIncrementDone;

private:
    void OnWake() override;
};
