#pragma once

#include "engine/scene/Component.h"

/// Keeps its object hidden until the onboarding stages are over.
class IgnoreInOnboarding : public Component {
    COMPONENT(IgnoreInOnboarding, Component)

    void OnEnable() override;
};
