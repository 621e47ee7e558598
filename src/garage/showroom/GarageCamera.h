#pragma once

#include "engine/scene/Component.h"

/// The showroom's camera rig: a one-finger horizontal drag turns it about the car, half a degree a pixel and without
/// a limit. A drag that began on the interface turns nothing until the finger is lifted.
class GarageCamera : public Component {
    COMPONENT(GarageCamera, Component)

public:
    /// Degrees of turn for a pixel of drag.
    static constexpr float DegreesPerPixel = 0.5f;

    Ref<Object> childCamera;
    float RotationSensitivity = 5;
    float minAngle = 25;
    float maxAngle = 35;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    /// True when NO interface element lies under the pointer: the frame step reads it in that sense.
    static bool IsPointerOverUIObject();

    Quat defaultRotation{1, 0, 0, 0};
    Quat defaultChildCameraRotation{1, 0, 0, 0};
    bool isStartedOnUI = false;
};
