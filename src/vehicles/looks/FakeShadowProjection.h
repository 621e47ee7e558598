#pragma once

#include "engine/scene/Component.h"

class Drawable;

/// A shadow that leaves its car at the start, so as to lie flat on the road however the car bounces and rolls.
class FakeShadowProjection : public Component {
    COMPONENT(FakeShadowProjection, Component)

    void OnStart() override;
    void OnLateFrame() override;

    bool CalculateFakeProjection = true;

    Vec3 _StartOffset;
    Ref<Object> _ParentTransform;
    Ref<Drawable> patch;
};
