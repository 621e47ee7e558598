#pragma once

#include "engine/scene/Component.h"

class LineRenderer;

/// The ring on the road that shows a booster's range. It stays level however the car leans.
class AbilityCircleDrawer : public Component {
    COMPONENT(AbilityCircleDrawer, Component)

public:
    /// In its own x-y plane, at twice this radius.
    void DrawCircle(float radius);
    void ExposeDraw(float range) { distance = range; }
    void CloseThis() { SetActive(false); }

    float distance = 0;

private:
    void OnWake() override;
    void OnLateFrame() override;

    Ref<LineRenderer> line;
    /// A tint over the inside, one metre in radius.
    Ref<Object> fill;
    Ref<Object> followTarget;
};
