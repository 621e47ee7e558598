#include "race/league/FinishBrakes.h"

#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/physics/CarController.h"

#include <cmath>

REFLECT(FinishBrakes)

void FinishBrakes::OnEnable()
{
    car = GetComponent<CarController>();
    throttleReleased = false;
    laneX = car && car->DriftAIControlComponent ? -car->DriftAIControlComponent->ManualDriveOffset() : Position().x;
}

void FinishBrakes::OnPhysicsStep()
{
    if (!car)
        return;
    const Vec3 aim = GetObject()->InverseTransformPoint(
        Vec3{laneX, 0, Position().z + std::max(AimAheadLeast, car->CurrentSpeed() * AimAheadSeconds)});
    const float steer = Math::Clamp(std::atan2(aim.x, aim.z) * Math::RadToDeg / car->CarConfig.MaxSteerAngle, -1, 1);
    if (!std::exchange(throttleReleased, true)) {
        car->UpdateControls(steer, 0, false);
        return;
    }
    // A brake pressed against the direction of travel reaches all four wheels; the hand brake only the rear two, and
    // it loosens their grip besides.
    const bool rolling = car->SpeedInKPH() > HoldBelowKph && car->CarDirection() > 0;
    car->UpdateControls(rolling ? steer : 0, rolling ? -1.f : 0.f, !rolling);
}
