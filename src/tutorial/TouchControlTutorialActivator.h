#pragma once

#include "engine/scene/Component.h"

class SphereCollider;

/// Marks the stretch of road in which a steering lesson may begin.
class TouchControlTutorialActivator : public Component {
    COMPONENT(TouchControlTutorialActivator, Component)

public:
    void Init();

    Ref<SphereCollider> sphereCollider;
};
