/*
 * Stages booster effects for the tutorial, most of them switched by the caller rather than by a
 * timer. The switches write straight to multipliers, marks and particles, past the gate, perks and
 * events of a real hit, and need a second call with false to undo them. The shockwave and the beam
 * are routines to be waited for.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/controller/BoosterFeedback.h"
#include "race/entity/PositioningCar.h"
#include "race/road/WaypointCircuit.h"
#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/physics/CarController.h"

namespace {

constexpr float MarkHeight = 2;
constexpr float ShownRange = 16;
constexpr float SleepingTorque = 0.2f;

} // namespace

void CarAbilityController::TutorialRage(bool activate)
{
    SetRageLook(activate);
    CarController->RageSpeedCross = activate ? RageSpeedFactor : 1;
}

void CarAbilityController::TutorialTurbo(bool activate, float power)
{
    if (!activate) {
        EndTurbo();
        return;
    }
    CarController->TurboMutiplier = power;
    LightFlame(false, true);
}

void CarAbilityController::TutorialShield(bool active)
{
    shieldParticle->SetActive(active);
}

void CarAbilityController::TutorialSleep(bool activate, Ref<::CarController> targetCarController)
{
    const Ref<Object> mark = targetCarController->CarAbilityController()->stunParticleForSleep;
    targetCarController->SleepMultiplier = activate ? SleepingTorque : 1;
    mark->SetPosition(targetCarController->Position() + Axis::Up * MarkHeight);
    mark->SetActive(activate);
    if (activate)
        CastSleep(ShownRange);
    else
        sleepParticle->SetActive(false);
}

void CarAbilityController::TutorialSabotage(Ref<DriftAIControl> target, bool active)
{
    // The mark goes back to this car when switched off. `target` is not read then, so it may be
    // null.
    stunSabotageParticle->SetParent(active ? target->GetObject() : GetObject());
    if (active)
        stunSabotageParticle->SetPosition(target->Position() + Axis::Up * MarkHeight);
    stunSabotageParticle->SetActive(active);
}

Routine CarAbilityController::TutorialShockwave()
{
    BoosterFeedback::ReplayOverRange(shockWaveParticle, ShownRange);
    co_await HideWaveLater();
}

Routine CarAbilityController::TutorialBeam(float distance)
{
    const Ref<PositioningCar> progress = CarController->PositioningCar();
    const float landingDistance = progress->GetSafeResetDistance() + distance;
    const RoutePoint landing = WaypointCircuit::GetRoutePoint(landingDistance);
    const Ref<Object> arrival = Teleport(landing);
    arrival->SetParent(GetObject());
    // The progress values must move with the car, or they would still describe the place it left.
    // From 300, a beam of 50 sets them to 350.
    progress->SetSafeProgressDistance(landingDistance, false);
    progress->ProgressPoint = progress->ResetPoint = landing;
    progress->ResetDistance = landingDistance;
    // Speed is kept, but turned to the direction of the road at the landing.
    CarController->RB()->SetVelocity(landing.direction * glm::length(CarController->RB()->Velocity()));
    // Ends when the arrival object is gone, so a caller can wait for the effect.
    while (arrival)
        co_await NextFrame();
}
