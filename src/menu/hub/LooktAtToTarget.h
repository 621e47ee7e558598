#pragma once

#include "engine/scene/Component.h"

/// Keeps its object facing another.
class LooktAtToTarget : public Component {
    COMPONENT(LooktAtToTarget, Component)

    void OnLateFrame() override;

    Ref<Object> target;
};
