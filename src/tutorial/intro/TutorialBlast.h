#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

class Object;
class ParticleSystem;

/// What the mine and the rocket of the scripted first race do to the car they hit.
namespace TutorialBlast {

/// Newton seconds, pushed from a point this far before the car's origin, with this lift.
constexpr float Impulse = 50000;
constexpr float AheadOfCar = 2;
constexpr float Radius = 1;
constexpr float Lift = 0.2f;
constexpr float CameraShake = 0.35f;
constexpr float CameraShakeTime = 0.1f;
/// Seconds that a blast's particles outlive it.
constexpr float EffectLife = 2;

inline float DistanceSquared(Vec3 a, Vec3 b)
{
    const Vec3 gap = a - b;
    return gap.x * gap.x + gap.y * gap.y + gap.z * gap.z;
}

/// Throws the car, plays the blast where it stands, asks for a voice line and shakes the scene's camera.
void Hit(Object& target, const Ref<ParticleSystem>& explosion, int voiceClip);

} // namespace TutorialBlast
