#pragma once

#include "engine/scene/Component.h"

/// The kit's menu camera, which swings over to the car for the car choice and back.
class CameraInMainMenu : public Component {
    COMPONENT(CameraInMainMenu, Component)

public:
    /// Entering the car choice, or leaving it.
    void SetCarSelectMenu(bool carSelect);

    Ref<Object> CarSelectPoint;
    /// Seconds for the swing.
    float MoveTime = 0.6f;

private:
    void OnWake() override;
    Routine MoveTo(Vec3 position, Quat rotation);

    Vec3 defaultPosition;
    Quat defaultRotation;
};
