#pragma once

#include "engine/base/Event.h"

/// Takes the game's requests for tactile feedback.
class HapticsManager {
public:
    enum Preset : int {
        LightFeedback,
        Success,
        RevealEffect,
        LaunchEffect,
        LightImpact,
        SmallCollisionEffect,
        BigCollisionEffect
    };

    /// Does nothing while the player has haptics switched off.
    static void TriggerHaptics(Preset preset);

    /// For a platform that can vibrate; the desktop does not listen.
    inline static Event<Preset> OnRequested;
};
