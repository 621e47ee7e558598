#include "vehicles/driving/CarResetter.h"

#include "abilities/CarAbilityController.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "race/entity/PositioningCar.h"
#include "vehicles/driving/CarTransparentMaker.h"
#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/physics/CarController.h"

REFLECT(CarResetter)

namespace {

constexpr float CheckInterval = 1;
constexpr float SecondsBeforeReset = 2;
/// In km/h.
constexpr float StuckSpeed = 20;
/// In metres a second.
constexpr float SpeedAfterReset = 15;
constexpr float RoadReach = 1.5f;
constexpr float RayHeight = 10;
/// The cosine of the steepest lean at which a car still stands on its wheels.
constexpr float UprightCosine = 0.5f;

} // namespace

void CarResetter::OnEnable()
{
    car = GetComponent<CarController>();
    car->CarResetterInstance = this;
    RoadLayerMask = LayerMask::Only(Layers::Find("Road").value());
    RaycastIsHittingRoad = true;
}

void CarResetter::OnFrame()
{
    // A car past the finish brakes to a stand: it is done, not stuck, and would be thrown back onto the road as a
    // ghost.
    if (car->PositioningCar()->IsFinished())
        return;
    if (interval <= CheckInterval) {
        interval += Time::Delta();
        return;
    }
    const float elapsed = std::exchange(interval, 0);
    if (car->SpeedInKPH() <= StuckSpeed)
        speedLessThan50 += elapsed;
    RaycastIsHittingRoad = IsOnRoad();
    checkPassedTime = RaycastIsHittingRoad ? 0 : checkPassedTime + elapsed;
    if (speedLessThan50 >= SecondsBeforeReset || checkPassedTime >= SecondsBeforeReset)
        ResetLastCheckPoint();
}

bool CarResetter::IsOnRoad() const
{
    // A car on its side is within reach of the road too, and would slide for ten seconds before it counted as stuck.
    if (GetObject()->Up().y < UprightCosine)
        return false;
    return !Physics::OverlapSphere(Position(), RoadReach, RoadLayerMask).empty() ||
           Physics::Raycast(Position() + Axis::Up * RayHeight, -GetObject()->Up(), 2 * RayHeight, RoadLayerMask);
}

void CarResetter::ResetLastCheckPoint()
{
    interval = speedLessThan50 = checkPassedTime = 0;
    if (car->CarTransparentMaker)
        Guarded("reset ghost", [&] { car->CarTransparentMaker->SetTransculent(false); });

    const PositioningCar& tracker = *car->PositioningCar();
    car->ResetPhysicsAndTransform({-car->DriftAIControlComponent->ManualDriveOffset(), 0, tracker.ResetDistance},
                                  Math::LookRotation(tracker.ResetPoint.direction), SpeedAfterReset);

    if (const Ref<CarAbilityController> abilities = car->CarAbilityController()) {
        // Started afresh, so that the flame is not drawn along the jump.
        if (abilities->turboParticle) {
            abilities->turboParticle->Stop();
            if (abilities->turboActive)
                abilities->turboParticle->Play();
        }
        abilities->CancelAllExposed(false);
    }
    car->InvokeResetAction();
}
