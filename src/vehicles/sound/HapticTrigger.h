#pragma once

#include "engine/scene/Component.h"
#include "vehicles/sound/HapticsManager.h"

/// Asks for tactile feedback whenever it is shown.
class HapticTrigger : public Component {
    COMPONENT(HapticTrigger, Component)

    void OnEnable() override;

    HapticsManager::Preset HapticType = HapticsManager::LightFeedback;
    bool HasDelay = false;
    float DelayDuration = 0;
};
