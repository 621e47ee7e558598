/*
 * Steers the car, helps it out of slides, brakes its wheels and sets its tyre grip. UpdateControls
 * stores the driver's wishes, and the per-step methods turn them into steer angles, brake torque
 * and changes to the body's spin. UpdateSteering measures the slide as velocityAngle, on which
 * CarDirection and HelpYaw rely. The Initialize methods choose the sideways friction and
 * look-ahead for the player, opponents or the tutorial; Fishtail later reads that stiffness to
 * tell whether the tail has lost its grip.
 */
#include "data/B.h"
#include "data/racing/TrackPreset.h"
#include "race/entity/PositioningCar.h"
#include "race/setup/WorldLoading.h"
#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/physics/CarController.h"
#include "vehicles/physics/TunedWheelCollider.h"

namespace {

/// Metres a second below which a car has no direction.
constexpr float StandingSpeed = 1;
// Half of the slide angle is added to the steering.
constexpr float FullSteerHelp = 0.5f;
/// Degrees by which the steer help may turn the wheels beyond their lock.
constexpr float SteerHelpOvertravel = 10;

/// Rear tyres that are less stiff than this fishtail, this many times a second, and fully from this many km/h on.
constexpr float FishtailStiffness = 1;
constexpr float FishtailFrequency = 0.9f;
constexpr float FullFishtailSpeed = 150;

constexpr float PlayerExtremumSlip = 0.2f;
constexpr float PlayerExtremumValue = 1.5f;
constexpr float DriftFrontExtremumSlip = 0.08f;
constexpr float DriftRearExtremumSlip = 1;
constexpr float TutorialRearStiffness = 3.5f;
constexpr float TutorialSlickRearStiffness = 0.1f;

constexpr float PlayerLookAhead = 1.2f;
constexpr float RaceLookAhead = 0.9f;
constexpr float OffroadLookAhead = 0.8f;
constexpr float TutorialLookAhead = 0.75f;
constexpr float DriftLookAhead = 0.65f;

// Returns a reference into the collider, so assigning to it changes the tyre directly.
WheelFrictionCurve& SidewaysFriction(Wheel& wheel)
{
    return wheel.WheelCollider->sidewaysFriction;
}

Vec3 Flattened(Vec3 direction)
{
    return Math::Normalized({direction.x, 0, direction.z});
}

} // namespace

void CarController::UpdateControls(float horizontal, float vertical, bool brake)
{
    const ::CarDriftConfig& drift = CarDriftConfig;
    // With a lock of 30 degrees and the default drift settings, full steering aims for 15 degrees
    // at 125 km/h. From 237.5 km/h on, the lower multiplier holds it at 1.5.
    float target = CarConfig.MaxSteerAngle * horizontal;
    if (drift.EnableSteerAngleMultiplier)
        target *= Math::Clamp(1 - SpeedInKPH() / drift.MaxSpeedForMinAngleMultiplier, drift.MinSteerAngleMultiplier,
                              drift.MaxSteerAngleMultiplier);
    // Moves by one physics step's worth, so a second call in the same step would double the
    // steering speed.
    currentSteerAngle = Math::MoveTowards(currentSteerAngle, target, drift.SteerAngleChangeSpeed * Time::PhysicsStep);
    currentAcceleration = vertical;

    // The tyres are touched only when the hand brake changes, so stiffness set elsewhere isn't
    // overwritten in every step.
    if (std::exchange(inHandBrake, brake) == brake)
        return;
    for (Wheel* wheel : {&GetRearLeftWheel(), &GetRearRightWheel()})
        wheel->TunedWheel().UpdateStiffness(brake ? drift.HandBrakeForwardStiffness : 1,
                                            brake ? drift.HandBrakeSidewaysStiffness : 1);
}

int CarController::CarDirection() const
{
    if (currentSpeed < StandingSpeed)
        return 0;
    // A car that has spun more than a quarter turn from its path counts as going backwards,
    // whatever its gear.
    return std::abs(velocityAngle) < 90 ? 1 : -1;
}

float CarController::HelpSteerPower() const
{
    return maxSteerHelp ? FullSteerHelp : maxSteerHelpValue;
}

void CarController::UpdateSteering()
{
    const bool helps = SpeedInKPH() > CarDriftConfig.MinSpeedForSteerHelp && CarDirection() > 0;
    velocityAngle = Math::SignedAngle(GetObject()->Forward(), RB()->Velocity(), Axis::Up);

    const float lock = CarConfig.MaxSteerAngle;
    // Positive angles lie to the right, so the help turns the wheels towards where the car is
    // really moving. A 20 degree slide at power 0.5 adds 10 degrees.
    const float help = helps ? Math::Clamp(HelpSteerPower() * velocityAngle, -lock, lock) : 0;
    // The sum may pass the lock a little: with a lock of 30, 25 from the driver and 20 of help end
    // at 40.
    const float angle = Math::Clamp(currentSteerAngle + help, -lock - SteerHelpOvertravel, lock + SteerHelpOvertravel);
    GetFrontLeftWheel().WheelCollider->steerAngle = GetFrontRightWheel().WheelCollider->steerAngle = angle;
    if (helps)
        HelpYaw();
}

void CarController::HelpYaw()
{
    const ::CarDriftConfig& drift = CarDriftConfig;
    // 0 is straight ahead and 1 a full slide; 45 degrees gives 0.5 with the default angle of 90.
    const float slide = std::abs(velocityAngle) / drift.MaxAngularVelocityHelpAngle;
    // Equal signs mean the driver steers into the slide. That help grows with the slide, while the
    // help for ordinary turning fades.
    const bool steersTowardsSlide = velocityAngle * currentSteerAngle > 0;
    const float power = steersTowardsSlide ? slide * drift.OppositeAngularVelocityHelpPower
                                           : (1 - slide) * drift.PositiveAngularVelocityHelpPower;
    // The deeper the slide, the lower the permitted yaw rate, which keeps the car from spinning
    // round. At half a slide the defaults allow 2.25 radians a second.
    const float limit = Math::LerpUnclamped(drift.AngularVelucityInMinAngle, drift.AngularVelucityInMaxAngle, slide);

    Vec3 spin = RB()->AngularVelocity();
    // Only yaw changes; pitch and roll stay with the physics. Steering 20 degrees at power 0.05
    // adds 0.02 radians a second in a 0.02 second step.
    spin.y = Math::Clamp(spin.y + power * currentSteerAngle * Time::PhysicsStep, -limit, limit);
    RB()->SetAngularVelocity(spin);
}

// The road is perfectly even, so without a push a car on oil would run on as straight as ever.
void CarController::Fishtail()
{
    // The left tyre can speak for both, since SetRearSidewaysStiffness gives them the same curve.
    Wheel& rear = GetRearLeftWheel();
    // The hand brake lowers rear stiffness itself and must not pass for oil. Resetting the time
    // makes the next fishtail start afresh.
    if (inHandBrake || !rear.isWheelGrounded || SidewaysFriction(rear).stiffness >= FishtailStiffness) {
        fishtailTime = 0;
        return;
    }
    fishtailTime += Time::PhysicsStep;
    // A cosine starts near its peak, so the tail is pushed at once, then swings back in a cycle of
    // about 1.1 seconds.
    const float swing = std::cos(2 * Math::Pi * FishtailFrequency * fishtailTime);
    const float power = fishtailPower * Math::Clamp01(SpeedInKPH() / FullFishtailSpeed);
    RB()->SetAngularVelocity(RB()->AngularVelocity() + Axis::Up * (swing * power * Time::PhysicsStep));
}

void CarController::UpdateSlipAndBrakes()
{
    // CurrentMaxSlip reads the wheel at this index, so it serves as the running maximum. Each
    // wheel's slip must be updated before its comparison; a tie keeps the earlier wheel.
    maxSlipWheel = 0;
    for (int index = 0; Wheel & wheel : wheels) {
        const bool isRear = index >= 2;
        const float handBrake = isRear ? CarConfig.MaxBrakeTorque : 0;
        // The hand brake replaces the foot brake rather than adding to it: the front wheels roll
        // free while the rear ones get full torque.
        wheel.WheelCollider->brakeTorque = inHandBrake ? handBrake : currentBrake;
        wheel.UpdateSlip();
        if (wheel.CurrentMaxSlip() > CurrentMaxSlip())
            maxSlipWheel = index;
        ++index;
    }
}

void CarController::SlowOnBrakingGround()
{
    const LayerMask brakingGround = B::LayerSettings().BrakingGroundMask();
    const auto count = std::ranges::count_if(wheels, [brakingGround](const Wheel& wheel) {
        return wheel.isWheelGrounded && wheel.Hit.collider &&
               brakingGround.Has(wheel.Hit.collider->GetObject()->Layer());
    });
    // Drag grows with the wheels on such ground, three slowing the car three times as much as one.
    // It stops at the target speed, so the car can still drive off.
    if (count > 0 && SpeedInKPH() > CarConfig.TargetSpeedIfBrakingGround)
        RB()->SetVelocity(Math::MoveTowards(RB()->Velocity(), Vec3{},
                                            CarConfig.BrakingSpeedOneWheelTime * float(count) * Time::PhysicsStep));
}

bool CarController::AnyWheelGrounded() const
{
    return std::ranges::any_of(wheels, [](const Wheel& wheel) { return wheel.WheelCollider->IsGrounded(); });
}

void CarController::AlignInTheAir()
{
    if (AnyWheelGrounded())
        return;
    const Vec3 road = Flattened(PositioningCar()->ResetPoint.direction);
    Vec3 spin = RB()->AngularVelocity();
    // The yaw rate is replaced, in proportion to the error: 50 degrees off the road with a 0.02
    // second step gives 1 radian a second, fading to 0 as the nose lines up.
    spin.y = Math::SignedAngle(Flattened(GetObject()->Forward()), road, Axis::Up) * Time::PhysicsStep;
    RB()->SetAngularVelocity(spin);
}

void CarController::SetRearSidewaysStiffness(float stiffness)
{
    SidewaysFriction(GetRearLeftWheel()).stiffness = stiffness;
    // Copies the whole curve, not just the stiffness. InitializeNPCHandling relies on this to
    // carry the left tyre's drift slip to the right one.
    SidewaysFriction(GetRearRightWheel()) = SidewaysFriction(GetRearLeftWheel());
}

void CarController::InitializePlayerHandling()
{
    // Values not set below come from the rear left tyre, and the front tyres lose their own
    // curves.
    WheelFrictionCurve curve = SidewaysFriction(GetRearLeftWheel());
    curve.stiffness = MaxRearWheelSidewaysStiffness;
    curve.extremumSlip = PlayerExtremumSlip;
    curve.extremumValue = PlayerExtremumValue;
    for (Wheel& wheel : wheels)
        SidewaysFriction(wheel) = curve;
    DriftAIControlComponent->LookAheadSpeedFactor = PlayerLookAhead;
}

void CarController::InitializeNPCHandling()
{
    float& lookAhead = DriftAIControlComponent->LookAheadSpeedFactor;
    // Without a loading track the car is set up as for a race.
    switch (WorldLoading::LoadingTrack ? WorldLoading::LoadingTrack->Type : TrackPresetType::Race) {
    case TrackPresetType::Drift:
        CarDriftConfig.EnableSteerAngleMultiplier = false;
        maxSteerHelp = false;
        maxSteerHelpValue = FullSteerHelp;
        // The front tyres peak at a small slip and the rear ones only at a large one, so the nose
        // bites while the tail slides.
        SidewaysFriction(GetFrontLeftWheel()).extremumSlip = DriftFrontExtremumSlip;
        SidewaysFriction(GetFrontLeftWheel()).stiffness = MaxRearWheelSidewaysStiffness;
        SidewaysFriction(GetFrontRightWheel()) = SidewaysFriction(GetFrontLeftWheel());
        SidewaysFriction(GetRearLeftWheel()).extremumSlip = DriftRearExtremumSlip;
        NPCCarHandlingStiffness = MinRearWheelSidewaysStiffnessDrift;
        lookAhead = DriftLookAhead;
        break;
    case TrackPresetType::Offroad:
        NPCCarHandlingStiffness = MinRearWheelSidewaysStiffnessOffroad;
        lookAhead = OffroadLookAhead;
        break;
    default: NPCCarHandlingStiffness = MinRearWheelSidewaysStiffness; lookAhead = RaceLookAhead;
    }
    // Must follow the switch, which picks the stiffness and may have changed the left rear curve
    // that is copied here.
    SetRearSidewaysStiffness(NPCCarHandlingStiffness);
}

void CarController::InitializeTutorialHandling()
{
    SetRearSidewaysStiffness(TutorialRearStiffness);
    DriftAIControlComponent->LookAheadSpeedFactor = TutorialLookAhead;
}

void CarController::SetActiveTutorialSlickEffects(bool active)
{
    // The slick value lies below FishtailStiffness, so Fishtail sets in. Switching off restores
    // the tutorial's grip, not whatever was set before.
    SetRearSidewaysStiffness(active ? TutorialSlickRearStiffness : TutorialRearStiffness);
}
