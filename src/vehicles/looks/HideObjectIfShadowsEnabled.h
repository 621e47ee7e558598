#pragma once

#include "engine/scene/Component.h"

/// Shows its object only while real shadows are off.
class HideObjectIfShadowsEnabled : public Component {
    COMPONENT(HideObjectIfShadowsEnabled, Component)

    void OnWake() override;
    void Apply();
};
