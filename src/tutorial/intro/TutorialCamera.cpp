/*
 * Rebuilds the camera's place from its target each late frame, so the random shake offsets never
 * add up.
 */
#include "tutorial/intro/TutorialCamera.h"

#include "engine/base/Random.h"
#include "engine/scene/Time.h"

REFLECT(TutorialCamera, OPTIONAL(FollowTarget, Offset, ShakeAmount, ShakeDuration, DecreaseSpeed))

void TutorialCamera::SetCameraShake(float amount, float duration)
{
    ShakeAmount = amount;
    ShakeDuration = duration;
    CameraShaking = true;
}

void TutorialCamera::OnLateFrame()
{
    if (!FollowTarget)
        return;
    const Vec3 target = FollowTarget->Position();
    GetObject()->SetPosition(target + Offset);
    GetObject()->LookAt(target);
    if (!CameraShaking)
        return;
    if (ShakeDuration > 0) {
        GetObject()->SetPosition(GetObject()->Position() + Random::Looks().InsideUnitSphere() * ShakeAmount);
        // With the default `DecreaseSpeed` of 0.2, a blast's duration of 0.1 lasts about 0.1 / 0.2
        // = 0.5 real seconds.
        ShakeDuration -= Time::RealDelta() * DecreaseSpeed;
    } else {
        CameraShaking = false;
    }
}
