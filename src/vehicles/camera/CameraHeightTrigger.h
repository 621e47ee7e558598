#pragma once

#include "engine/scene/Component.h"

/// A stretch of road, such as a tunnel, in which the camera flies lower and the view cannot be changed.
class CameraHeightTrigger : public Component {
    COMPONENT(CameraHeightTrigger, Component)

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float regionHeight = 0;
    float defaultHeight = 0;
};
