/*
 * Breaks up for whatever sets it off, and adds the slowdown, the camera shake and the haptics only
 * where there is a car to feel them.
 */
#include "race/obstacles/ObstacleEntity.h"

#include "engine/tween/Animator.h"
#include "vehicles/camera/CameraShaker.h"
#include "vehicles/physics/CarController.h"
#include "vehicles/sound/HapticsManager.h"

REFLECT(ObstacleEntity, OPTIONAL(SpeedChangeMultiplier))

namespace {

constexpr float ShakeAmount = 0.075f;
constexpr float ShakeSeconds = 0.2f;

} // namespace

void ObstacleEntity::React(Ref<CarController> car)
{
    isActive = true;
    _Animator->SetEnabled(true);
    PlayHitSound();
    // Traffic brings no car here: the obstacle still breaks, but there is no velocity to change.
    if (!car)
        return;
    car->RB()->SetVelocity(car->RB()->Velocity() * SpeedChangeMultiplier);
    if (!car->FeelsBlows())
        return;
    CameraShaker::ShakeIfAny(ShakeAmount, ShakeSeconds);
    HapticsManager::TriggerHaptics(HapticsManager::SmallCollisionEffect);
}
