#pragma once

#include "engine/scene/Component.h"

/// The one camera shake.
class CameraShaker : public Component {
    COMPONENT(CameraShaker, Component)

public:
    inline static Ref<CameraShaker> instance;

    void Shake(float amount, float duration);
};
