#pragma once

#include "engine/scene/Component.h"

/// The camera of the scripted first race: it stands at `Offset` from the car it follows, in world axes, looks at it,
/// and shakes on explosions. The shake runs on real time, so it goes on while the scene slows down.
class TutorialCamera : public Component {
    COMPONENT(TutorialCamera, Component)

public:
    void SetCameraShake(float amount, float duration);

    Ref<Object> FollowTarget;
    /// World units.
    Vec3 Offset{0, 4, -9};
    /// The radius of the shake, in world units.
    float ShakeAmount = 0.6f;
    /// Counted down by real seconds times `DecreaseSpeed`.
    float ShakeDuration = 0.2f;
    float DecreaseSpeed = 0.2f;
    bool CameraShaking = false;

private:
    void OnLateFrame() override;
};
