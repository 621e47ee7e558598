#pragma once

#include "engine/scene/Component.h"

class CarController;

/// The rubber band on an opponent: less torque far ahead of the player, more when behind.
class CatchupSpeedMultiplierModifier : public Component {
    COMPONENT(CatchupSpeedMultiplierModifier, Component)

public:
    static constexpr float CheckInterval = 1;
    /// Metres of lead over the player at which each effect starts and is full.
    static constexpr float AheadStartDistance = 10;
    static constexpr float AheadEndDistance = 25;
    static constexpr float BehindStartDistance = -2.5f;
    static constexpr float BehindEndDistance = -10;

    /// Each start of a stage replaces them with its own.
    float ModifierAtMaxDistanceAhead = 0.5f;
    float ModifierAtMaxDistanceBehind = 1.5f;

    void UpdateModifieValues();
    float MultiplierAtLead(float lead) const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    Ref<CarController> car;
    float _checkElapsed = 0;
};
