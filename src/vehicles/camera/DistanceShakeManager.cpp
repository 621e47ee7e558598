/*
 * Compares squared distances each time it is enabled, and shakes the camera harder the nearer the
 * player's car is within the radius.
 */
#include "vehicles/camera/DistanceShakeManager.h"

#include "race/flow/GameController.h"
#include "vehicles/camera/CameraShaker.h"
#include "vehicles/physics/CarController.h"
#include "vehicles/sound/HapticsManager.h"

REFLECT(DistanceShakeManager, FIELDS(DistanceRadius, ShakeCurve))

namespace {

constexpr float ShakePerSquareMetre = 0.00015f;
constexpr float ShakeSeconds = 0.4f;

} // namespace

void DistanceShakeManager::OnEnable()
{
    const Ref<CarController> player = GameController::PlayerCar();
    if (!player)
        return;
    const Vec3 gap = player->Position() - Position();
    const float squaredDistance = glm::dot(gap, gap);
    const float squaredRadius = DistanceRadius * DistanceRadius;
    if (squaredDistance >= squaredRadius)
        return;
    // Half the squared radius is about 0.71 of the radius: 10.6 m out of 15.
    if (squaredDistance < squaredRadius / 2)
        HapticsManager::TriggerHaptics(HapticsManager::SmallCollisionEffect);
    // With a radius of 15, the amount runs from 225 * 0.00015, about 0.034 m, at the centre to 0
    // at the edge.
    CameraShaker::ShakeIfAny((squaredRadius - squaredDistance) * ShakePerSquareMetre, ShakeSeconds, ShakeCurve);
}
