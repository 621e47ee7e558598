/*
 * Runs a car's life cycle: gathers its parts on waking, steps the driving model with the physics,
 * updates wheel views and dust per frame, and stops or resets the car around a race. The physics
 * step refreshes currentSpeed before it runs the driving stages in a fixed order. Other components
 * hook in through events for back-fire, collisions, the finish and being disabled. The rigidbody
 * and the positioning component are looked up at first use, so they can be asked for before OnWake
 * has run.
 */
#include "vehicles/physics/CarController.h"

#include "abilities/CarAbilityController.h"
#include "core/save/C.h"
#include "data/GameData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "race/entity/PositioningCar.h"
#include "race/flow/GameController.h"
#include "vehicles/driving/CarResetter.h"
#include "vehicles/driving/CarTransparentMaker.h"
#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/effects/FXController.h"
#include "vehicles/sound/CarSoundController.h"

// After its driver, whose controls then act in the same step, and before everything else on the car.
REFLECT(CarController,
        FIELDS(TutorialModeOn, IsBossCar, IsPlayerCar, CenterOfMassPosition, FrontLeftWheel, FrontRightWheel,
               RearLeftWheel, RearRightWheel, BackFireParticles, BaseView, ShadowPlane, CarLights, CarSkinParent,
               CarConfig, CarDriftConfig, maxSteerHelp, maxSteerHelpValue, fishtailPower),
        ORDER(-10))

namespace {

// Given to each wheel collider on waking: 13 substeps below the threshold speed and 8 above it.
constexpr float SubstepSpeedThreshold = 40;
constexpr int SubstepsBelowThreshold = 13;
constexpr int SubstepsAboveThreshold = 8;
constexpr int ParticlesPerBackFire = 2;
constexpr float SlowestDustSpeed = 5;

} // namespace

void CarController::OnWake()
{
    DriftAIControlComponent = GetComponent<DriftAIControl>();
    // Hidden objects are searched too, so a sound or ability object that is switched off at this
    // moment is still found.
    CarSoundController = GetComponentInChildren<::CarSoundController>(Hidden::Include);
    abilities = GetComponentInChildren<::CarAbilityController>(Hidden::Include);
    CarTransparentMaker = GetComponent<::CarTransparentMaker>();
    CarResetterInstance = GetComponent<CarResetter>();

    RB()->SetCenterOfMass(CenterOfMassPosition);
    // Front before rear, left before right. The loops here and in OnFrame, StopCar and ResetCar go
    // through this list, so it has to be filled before any of them.
    wheels = {FrontLeftWheel, FrontRightWheel, RearLeftWheel, RearRightWheel};
    for (const Wheel& wheel : wheels)
        wheel.WheelCollider->ConfigureVehicleSubsteps(SubstepSpeedThreshold, SubstepsBelowThreshold,
                                                      SubstepsAboveThreshold);
    BuildDriveTrain();

    // The lambda keeps its own copy of the reference, because the loop variable is gone by the
    // time the event fires.
    for (const Ref<ParticleSystem>& effect : BackFireParticles)
        BackFireAction.Add(effect, [effect] { effect->Emit(ParticlesPerBackFire); });
    if (TutorialModeOn)
        InitializeTutorialHandling();
}

void CarController::OnStart()
{
    if (CarSoundController)
        CollisionAction.Add(CarSoundController, &::CarSoundController::HandleCollisionSound);
}

void CarController::OnPhysicsStep()
{
    // The length of the whole velocity, so it is never negative: reversing at 5 m/s gives 5, and
    // falling counts as speed too.
    currentSpeed = glm::length(RB()->Velocity());
    UpdateSteering();
    Fishtail();
    UpdateEngine();
    UpdateSlipAndBrakes();
    SlowOnBrakingGround();
    AlignInTheAir();
}

void CarController::OnFrame()
{
    // An unseen car needs neither turning wheel models nor dust. Its driving goes on in
    // OnPhysicsStep.
    if (!CarIsVisible())
        return;
    for (const Wheel& wheel : wheels)
        wheel.UpdateView();
    if (ContiounusParticle && currentSpeed > SlowestDustSpeed)
        RaiseDust();
}

void CarController::RaiseDust()
{
    const Ref<FXController> effects = FXController::Existing();
    const Ref<ParticleSystem> dust = effects ? effects->CurrentAsphaltParticle : nullptr;
    if (!dust)
        return;
    // One dust system serves all wheels: it is moved to each grounded wheel in turn and emits a
    // single particle there. With two wheels in the air, the other two give two particles that
    // frame.
    for (const Wheel& wheel : wheels) {
        if (!wheel.isWheelGrounded)
            continue;
        const Vec3 hub = wheel.WheelView->Position();
        // The hub gives the place along the ground and the contact point the height, so the dust
        // rises from the road and not from the axle.
        dust->GetObject()->SetPosition({hub.x, wheel.Hit.point.y, hub.z});
        dust->SetActive(true);
        dust->Emit(1);
    }
}

void CarController::OnDisable()
{
    // OnDestroy invokes the same event, so a listener may be called twice for one car and has to
    // bear that.
    OnDisabledOrDestroyed.SafeInvoke(this);
}

void CarController::OnDestroy()
{
    OnDisabledOrDestroyed.SafeInvoke(this);
}

void CarController::StartToRace()
{
    // Needs a DriftAIControl on the car, whereas StopCar can do without one.
    PositioningCar()->SetMoveState();
    DriftAIControlComponent->SetMoveState();
}

void CarController::StopCar()
{
    UpdateControls(0, 0, true);
    StopAllRoutines();
    // Its timer has just been ended, and would leave a reused car slow for good.
    downGradeSpeedPercentage = 0;
    if (DriftAIControlComponent)
        DriftAIControlComponent->StopAllRoutines();
    for (const Wheel& wheel : wheels)
        wheel.WheelCollider->SetEnabled(false);
}

// Undoes only the wheel part of StopCar. The routines it ended are not started again here.
void CarController::ResetCar()
{
    for (const Wheel& wheel : wheels)
        wheel.WheelCollider->SetEnabled(true);
}

void CarController::RacerFinishedRace()
{
    // The crash listeners go before the finish is announced, so any that a finish handler adds
    // will stay.
    OnCrashedOtherCar.Clear();
    OnCrashedOtherCarWithImpulse.Clear();
    OnCrashedOtherCarCollision.Clear();
    CarFinishedRace.SafeInvoke(this);
}

void CarController::ResetPhysicsAndTransform(Vec3 position, Quat rotation, float speed)
{
    // The speed runs along the new heading, whichever way the car moved before: 10 with a rotation
    // of 90 degrees to the right gives 10 m/s to the right. The spin is cleared below, or the car
    // would go on turning in its new place.
    RB()->SetVelocity(rotation * Axis::Forward * speed);
    RB()->SetAngularVelocity({});
    GetObject()->SetPose(position, rotation);
}

bool CarController::IsDrivenByPlayer() const
{
    return GameController::PlayerCar() == this;
}

bool CarController::FeelsBlows()
{
    // The player test comes first, so for other cars this never reaches PositioningCar(), which
    // can add a component.
    return IsDrivenByPlayer() && !PositioningCar()->IsFinished();
}

float CarController::SpeedInKPH() const
{
    return currentSpeed * C::KMHMult;
}

float CarController::SpeedInHour() const
{
    return currentSpeed * C::valueSpeedCross;
}

int CarController::GetCarSpeed() const
{
    // The rated speed, from the torque in use and the rpm limit, not the speed being driven.
    return GameData::GetCarSpeed(m_MaxMotorTorque, CarConfig.MaxRPM);
}

bool CarController::CarIsVisible() const
{
    return BaseView && BaseView->IsVisible();
}

const Ref<Rigidbody>& CarController::RB() const
{
    // The assignment both keeps and returns the member, so the search runs once. While nothing is
    // found, each call searches again.
    return body ? body : body = GetComponent<Rigidbody>();
}

const Ref<PositioningCar>& CarController::PositioningCar()
{
    // Kept after the first call in the same way, but a car without the component is given one, so
    // merely asking can change the object.
    return m_PositioningCar ? m_PositioningCar : m_PositioningCar = GetObject()->GetOrAddComponent<::PositioningCar>();
}
