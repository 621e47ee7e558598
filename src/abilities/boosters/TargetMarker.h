#pragma once

#include "engine/scene/Component.h"

/// Keeps the sight on a distant car large enough to see.
class TargetMarker : public Component {
    COMPONENT(TargetMarker, Component)

private:
    void OnLateFrame() override;

    /// Metres from the camera, beyond which it no longer shrinks on the screen.
    float fullSizeDistance = 45;
};
