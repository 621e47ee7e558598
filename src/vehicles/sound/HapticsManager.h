#pragma once

#include "engine/scene/Component.h"

/// Takes requests for tactile feedback.
class HapticsManager : public Component {
    COMPONENT(HapticsManager, Component)

public:
    enum Preset {
        LightFeedback,
        Success,
        RevealEffect,
        LaunchEffect,
        LightImpact,
        SmallCollisionEffect,
        BigCollisionEffect
    };

    static void TriggerHaptics(Preset) {}
};
