/*
 * Turns the throttle and the speed of the drive wheels into engine revs, a gear and motor torque.
 * UpdateEngine advances this by one physics step: it eases the revs towards the wheels' speed,
 * sets the torque, then picks the gear for the next step. BuildDriveTrain has to run first, since
 * the ratio table and the range of drive wheels come from it. The brake is only decided here, in
 * currentBrake; UpdateSlipAndBrakes puts it on the wheels.
 */
#include "abilities/CarAbilityController.h"
#include "race/flow/GameController.h"
#include "vehicles/physics/CarController.h"

namespace {

// GearRatio adds 1 to these to index the ratio table, so reverse must stay at -1, the lowest gear.
constexpr int Reverse = -1;
constexpr int Neutral = 0;
constexpr int FirstGear = 1;
/// Added to the wheels' rpm, so that the engine revs up before the car rolls.
constexpr float ClutchSlipRpm = 20;
/// Takes the place of the catch-up while turbo or rage runs in the race after the tutorial.
constexpr float BoostAfterTutorial = 0.75f;

} // namespace

void CarController::BuildDriveTrain()
{
    // Wheels 0 and 1 are the front pair, 2 and 3 the rear. A drive type that is neither RWD nor
    // FWD gets all four.
    FirstDriveWheel = CarConfig.DriveType == DriveType::RWD ? 2 : 0;
    LastDriveWheel = CarConfig.DriveType == DriveType::FWD ? 1 : 3;
    m_MaxMotorTorque = CarConfig.MaxMotorTorque / float(DriveWheels().size());

    // Assigning the list starts the table afresh, so a second call doesn't append the gears twice.
    // With a main ratio of 4, gears of 3 and 2 become 12 and 8, at indices 2 and 3.
    AllGearsRatio = {CarConfig.ReversGearRatio * CarConfig.MainRatio, 0};
    for (const float ratio : CarConfig.GearsRatio)
        AllGearsRatio.push_back(ratio * CarConfig.MainRatio);
}

std::span<Wheel> CarController::DriveWheels()
{
    return {wheels.begin() + FirstDriveWheel, wheels.begin() + LastDriveWheel + 1};
}

void CarController::SetCarConfig(float levelTorque)
{
    CarConfig.MaxMotorTorque = m_MaxMotorTorque = levelTorque / 2;
}

float CarController::GetExternalSpeedCross() const
{
    // Boosts multiply: 1.5 and 1.6 make 2.4, which a maximum of 2 cuts to 2. A product below 1
    // counts as 1, so this factor can't slow the car.
    const float boost = TurboMutiplier * RageSpeedCross;
    return boost < 1 ? 1 : std::min(boost, MaximumExternalCross);
}

float CarController::MaxMotorTorque() const
{
    float pacing = CatchupMultiplier * ThirdPersonMultiplier;
    // Under rage or turbo the third-person factor drops out, and after the tutorial the catch-up
    // does too.
    if (abilities && (abilities->inRageNotExpose || abilities->turboActive))
        pacing = GameController::IsRaceAfterTutorial ? BoostAfterTutorial : CatchupMultiplier;
    return m_MaxMotorTorque * GetExternalSpeedCross() * SleepMultiplier * pacing * (1 - downGradeSpeedPercentage);
}

void CarController::DownGradeNearPerkEffect(Ref<Perk> perk, float share, float duration)
{
    // A weaker or equal share is ignored and doesn't prolong the running one: with 0.3 active, 0.2
    // does nothing, while 0.5 takes over with its own duration.
    if (share <= downGradeSpeedPercentage)
        return;
    downGradeSpeedPercentage = Math::Clamp01(share);
    // Otherwise the earlier timer would end the new slow-down too soon.
    downGradeTimer.Stop();
    if (abilities)
        abilities->OnExposedOtherCarPerk.SafeInvoke(perk);
    downGradeTimer = StartRoutine(EndDownGrade(duration));
}

Routine CarController::EndDownGrade(float duration)
{
    co_await Seconds(duration);
    downGradeSpeedPercentage = 0;
}

void CarController::EaseRpmTowards(float target)
{
    engineRpm = Math::Lerp(engineRpm, target, CarConfig.RpmEngineToRpmWheelsLerpSpeed * Time::PhysicsStep);
}

void CarController::UpdateEngine()
{
    if (revvingOnLine) {
        RevStanding();
        return;
    }
    // The cut-off outlasts the drop in revs and ends only once its timer has run down.
    inCutOff = inCutOff && CutOffTimer > 0;
    float wheelRpm = 0;
    for (const Wheel& wheel : DriveWheels())
        wheelRpm += wheel.WheelCollider->Rpm() / float(DriveWheels().size());

    if (inCutOff) {
        CutOffTimer -= Time::PhysicsStep;
        EaseRpmTowards(GetInCutOffRPM());
    } else {
        // The absolute value keeps revs positive when rolling backwards. At 480 wheel rpm and a
        // ratio of 10 the target is 5000; neutral's ratio of 0 gives the idle speed through the
        // clamp.
        const float geared = std::abs((wheelRpm + ClutchSlipRpm) * GearRatio(currentGear));
        EaseRpmTowards(Math::Clamp(geared, CarConfig.MinRPM, CarConfig.MaxRPM));
    }
    if (engineRpm >= CarConfig.CutOffRPM) {
        inCutOff = true;
        CutOffTimer = CarConfig.CutOffTime;
        return;
    }

    ApplyThrottle(wheelRpm);
    // SelectDirection comes last so that it can overrule the shift, for example with neutral at a
    // standstill.
    if (CarConfig.AutomaticGearBox) {
        ShiftGears();
        SelectDirection();
    }
}

// Revs climb over this long from idle to the top of the range on the line, and fall as fast.
void CarController::RevStanding()
{
    constexpr float SecondsAcrossRange = 1.2f;
    const float range = CarConfig.MaxRPM - CarConfig.MinRPM;
    const float target = Math::Approximately(currentAcceleration, 0) ? CarConfig.MinRPM : CarConfig.MaxRPM;
    // The lower bound lifts an engine that still reads 0 to idle at once. From 1000 to 7000 rpm
    // the rate is 5000 a second.
    engineRpm = Math::MoveTowards(std::max(engineRpm, CarConfig.MinRPM), target,
                                  range / SecondsAcrossRange * Time::PhysicsStep);
    currentBrake = CarConfig.MaxBrakeTorque;
    for (const Wheel& wheel : DriveWheels())
        wheel.WheelCollider->motorTorque = 0;
}

void CarController::ApplyThrottle(float wheelRpm)
{
    const bool coasting = Math::Approximately(currentAcceleration, 0);
    // Throttle against the direction of travel brakes. At a standstill the direction is 0, so
    // either sign drives off instead.
    const bool braking = !coasting && currentAcceleration * float(CarDirection()) < 0;
    currentBrake = braking ? CarConfig.MaxBrakeTorque : 0;
    // The motors keep their last torque against the brake, which is meant.
    if (braking)
        return;

    const float ratio = GearRatio(currentGear);
    const bool overRevving = std::abs(wheelRpm) * ratio > CarConfig.MaxRPM;
    // The curve is read in thousands of rpm: 4500 looks up 4.5.
    const float torque = coasting || overRevving
                             ? 0
                             : currentAcceleration * CarConfig.MotorTorqueFromRpmCurve.Evaluate(engineRpm / 1000) *
                                   MaxMotorTorque() * ratio;
    for (const Wheel& wheel : DriveWheels())
        wheel.WheelCollider->motorTorque = wheel.WheelCollider->Rpm() > ratio * engineRpm ? 0 : torque;
}

void CarController::ShiftGears()
{
    // One spinning drive wheel is enough to block an up-shift, because its revs don't reflect the
    // car's speed. Down-shifts stay possible.
    const bool wheelSpin = std::ranges::any_of(DriveWheels(), [this](const Wheel& wheel) {
        return wheel.CurrentForwardSleep > CarConfig.MaxForwardSlipToBlockChangeGear;
    });
    const float oldRatio = GearRatio(currentGear);
    const bool hasHigherGear = currentGear >= Neutral && currentGear < std::ssize(CarConfig.GearsRatio);
    // First gear drops to neutral only at idle revs, and reverse is left only through
    // SelectDirection.
    const bool hasLowerGear = currentGear > FirstGear || (currentGear == FirstGear && engineRpm <= CarConfig.MinRPM);
    if (!wheelSpin && engineRpm > CarConfig.RpmToNextGear && hasHigherGear) {
        ++currentGear;
        BackFireAction.SafeInvoke();
    } else if (engineRpm < CarConfig.RpmToPrevGear && hasLowerGear) {
        --currentGear;
    } else {
        return;
    }
    // Moves the revs towards what the new gear needs: from ratio 12 to 8, 6000 rpm heads for 4000.
    // Neutral is left out, as its 0 would divide by zero or pull the revs to nothing.
    if (const float newRatio = GearRatio(currentGear); oldRatio != 0 && newRatio != 0)
        EaseRpmTowards(engineRpm * newRatio / oldRatio);
}

void CarController::SelectDirection()
{
    // Reverse needs a car that stands or rolls back, so negative throttle at speed brakes first.
    // First gear is chosen only from neutral or reverse, which keeps higher gears from being
    // reset.
    const int direction = CarDirection();
    if (direction <= 0 && currentAcceleration < 0)
        currentGear = Reverse;
    else if (currentGear <= Neutral && direction >= 0 && currentAcceleration > 0)
        currentGear = FirstGear;
    else if (direction == 0 && currentAcceleration == 0)
        currentGear = Neutral;
}
