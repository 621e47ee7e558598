/*
 * Slows the car that hits it, turns the tyres by the car's slowed velocity and picks the burst by
 * how hard the hit was.
 */
#include "race/obstacles/FakeTirePhysics.h"

#include "engine/base/Random.h"
#include "engine/tween/Animator.h"
#include "vehicles/physics/CarController.h"
#include "vehicles/sound/HapticsManager.h"

REFLECT(FakeTirePhysics)

namespace {

/// The squared speeds above which a hit is of class 1, 2 and 3.
constexpr float ImpactClasses[] = {100, 500, 1000};
/// Added to the y of the rotation's quaternion, either way.
constexpr float Scatter = 0.4f;

int ImpactClass(Vec3 velocity)
{
    const float squared = glm::dot(velocity, velocity);
    // A car at 20 has been slowed to 19 by now; 19 squared is 361, which passes only 100 and gives
    // class 1.
    return int(std::ranges::count_if(ImpactClasses, [&](float least) { return squared > least; }));
}

} // namespace

void FakeTirePhysics::React(Ref<CarController> car)
{
    Vec3 velocity;
    if (car) {
        isActive = true;
        velocity = car->RB()->Velocity() * _SpeedMultiplier;
        car->RB()->SetVelocity(velocity);
        FaceAwayFrom(velocity);
        PlayHitSound();
        if (car->FeelsBlows())
            HapticsManager::TriggerHaptics(HapticsManager::LightFeedback);
    }
    _Animator->SetInteger("Magnitude", ImpactClass(velocity));
    _Animator->SetTrigger("Explode");
}

void FakeTirePhysics::FaceAwayFrom(Vec3 velocity)
{
    Quat facing = Math::LookRotation({-velocity.x, 0, velocity.z});
    // Shifting y alone changes the quaternion's length, hence the normalising below. From an
    // unturned rotation, 0.4 comes to about 44 degrees.
    facing.y += Random::Looks().Range(-Scatter, Scatter);
    GetObject()->SetRotation(glm::normalize(facing));
}
