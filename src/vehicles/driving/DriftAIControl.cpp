/*
 * Steers a race car by aiming at a point ahead on its lane and turning that point into throttle,
 * drag and steering. Each physics step runs the current state object, which is empty until
 * SetMoveState, while ForwardMove hands a step to the chosen style. Both styles share LookAhead
 * and FollowTarget; the player's slides its aim across to a new lane, and the opponent's also
 * scans for cars and avoids slower ones. A lane change just alters _assignedLaneType, and the next
 * aim follows it.
 */
#include "vehicles/driving/DriftAIControl.h"

#include "engine/base/Random.h"
#include "race/entity/PositioningCar.h"
#include "race/road/WaypointCircuit.h"
#include "race/setup/WorldLoading.h"
#include "vehicles/driving/SensorBaseHelper.h"
#include "vehicles/physics/CarController.h"

REFLECT(DriftAIControl, FIELDS(LaneChangingSpeed))

namespace {

constexpr float Step = Time::PhysicsStep;
constexpr float SwipeFlagSeconds = 1;

constexpr float RollingDrag = 0.047f;
/// Above this many km/h a car without throttle gathers drag, this fast, towards this much for each km/h of top speed.
constexpr float CoastingSpeed = 60;
constexpr float CoastingDragRate = 15;
constexpr float CoastingDragPerSpeed = 0.001f;

constexpr int SensorLength = 35;
constexpr int SensorOffset = 1;
constexpr float SensorAngle = 2;
constexpr float SensorRise = 0.1f;

constexpr float SlowestAvoidingSpeed = 5;
constexpr float FollowingDrag = 0.25f;
/// It swerves this close to a car that is this many km/h slower.
constexpr float SwerveDistance = SensorLength / 2.0f;
constexpr float SwerveSpeedGap = 99;
constexpr float SwerveRate = 15;
constexpr float SecondsBetweenLaneChanges = 1.5f;
constexpr float SecondsBeforeForcingWay = 3;

// As steps of the lane index.
constexpr int Left = 1;
constexpr int Right = -1;

// Whole frames, at least 1, since the result serves as a divisor in DriveAsOpponent. A draw of
// 0.37 gives 3.
int RandomScanInterval()
{
    return int(Random::Range(0.1f, 1.0f) * 10);
}

} // namespace

void DriftAIControl::OnWake()
{
    Car = GetComponent<CarController>();
    GetObject()->GetOrAddComponent<SensorInfoOfRacerCar>();
}

void DriftAIControl::OnStart()
{
    departureAccelerationSensivityMultiplier = 1;
    targetFrame = RandomScanInterval();
    AiConfig = WorldLoading::AiConfig();
    sensor = {GetObject(), SensorLength, SensorOffset, SensorAngle};
}

void DriftAIControl::OnPhysicsStep()
{
    currentExecuteState->Execute(*this);
    inSwipeTime -= Step;
    if (inSwipeTime < 0)
        inSwipe = false;
}

void DriftAIControl::SetAssignedLaneType(int lane)
{
    lane = std::clamp(lane, WaypointCircuit::minIndex, WaypointCircuit::maxIndex);
    // Compares the old lane with the clamped one, so a request beyond the edge does nothing: from
    // lane 2, a step of +1 is clamped back to 2 and inSwipe is not set. Callers can therefore add
    // a step without checking the edge.
    if (std::exchange(_assignedLaneType, lane) != lane) {
        inSwipe = true;
        inSwipeTime = SwipeFlagSeconds;
    }
}

float DriftAIControl::ManualDriveOffset() const
{
    return WaypointCircuit::laneDistance * float(_assignedLaneType);
}

float DriftAIControl::_ManualDriveMinOffset() const
{
    return WaypointCircuit::laneDistance * WaypointCircuit::minIndex;
}

float DriftAIControl::_ManualDriveMaxOffset() const
{
    return WaypointCircuit::laneDistance * WaypointCircuit::maxIndex;
}

const Ref<PositioningCar>& DriftAIControl::PositioningCar() const
{
    return Car->PositioningCar();
}

Ref<WaypointCircuit> DriftAIControl::Circuit() const
{
    return PositioningCar()->Circuit();
}

void DriftAIControl::SetMoveState()
{
    currentExecuteState = std::make_unique<MoveExecute>();
    // Starts the smoothed aim on the lane's own line; from 0 the player's car would first head for
    // the middle of the road.
    xValue = -ManualDriveOffset();
}

// Destroys the style object in use, so it must not be called from within that object's Execute.
void DriftAIControl::ChangeExecuteType(bool isAiRacer)
{
    if (isAiRacer)
        raceTypeExecute = std::make_unique<AiRacerType>();
    else
        raceTypeExecute = std::make_unique<PlayerRacerType>();
}

void DriftAIControl::ForwardMove()
{
    raceTypeExecute->Execute(*this);
}

void DriftAIControl::DriveAsPlayer()
{
    TargetPoint = LookAhead();
    // Covers a fixed share of the remaining way at each step. With steps of 0.02 s and a speed of
    // 20 the share is 0.4, so an aim moving from 0 to -4 passes -1.6 and then -2.56.
    TargetPoint.x = xValue = Math::Lerp(xValue, TargetPoint.x, Step * LaneChangingSpeed);
    FollowTarget();
}

void DriftAIControl::DriveAsOpponent()
{
    changeTime += Step;
    // At 60 frames a second every sixth has no physics step. A driver that waited for just those would stay blind.
    const int frame = Time::FrameCount();
    // The window widens by the frames that had no physics step. With targetFrame 6 and the last
    // drive in frame 11, frame 13 gives 1 < 2 and scans in place of frame 12. Had frame 12 been
    // driven, it would be 1 < 1 and no scan.
    if (frame % targetFrame < std::max(1, frame - std::exchange(lastDrivenFrame, frame)))
        Scan();
    // Must be read before FollowTarget, which overwrites both drags; AvoidSlowerCar blends from
    // these values.
    const Drags dragsBefore{Car->RB()->Drag(), Car->RB()->AngularDrag()};
    TargetPoint = LookAhead();
    // Keeps the smoothed aim current, so a switch to the player style goes on from here without a
    // jump.
    xValue = TargetPoint.x;
    FollowTarget();
    AvoidSlowerCar(dragsBefore);
}

Vec3 DriftAIControl::LookAhead() const
{
    const float reach = Car->CurrentSpeed() * LookAheadSpeedFactor;
    const float first = AiConfig.OffsetToFirstTargetPoint + AiConfig.SpeedFactorToFirstTargetPoint * reach;
    const float second = AiConfig.OffsetToSecondTargetPoint + AiConfig.SpeedFactorToSecondTargetPoint * reach;
    // Aiming from where a tracker has frozen would turn the car round.
    const float progress = PositioningCar()->IsTracking() ? PositioningCar()->ProgressDistance : Position().z;
    return {-ManualDriveOffset(), 0, progress + (first + second) / 2};
}

void DriftAIControl::FollowTarget()
{
    const Vec3 localTarget = GetObject()->InverseTransformPoint(TargetPoint);
    // Throttle comes first because UpdateDrag reads it to tell whether the car is coasting.
    UpdateThrottle(localTarget);
    UpdateDrag();

    // Positive to the right. A target 2 to the right and 10 ahead bears about 11.3 degrees, which
    // is 0.38 of a 30 degree steering limit. The wheel then moves towards that by a limited amount
    // each step.
    const float bearing = std::atan2(localTarget.x, localTarget.z) * Math::RadToDeg;
    horizontal = Math::MoveTowards(horizontal, Math::Clamp(bearing / Car->CarConfig.MaxSteerAngle, -1, 1),
                                   Step * AiConfig.SetSteerAngleSensitivity);
    Car->UpdateControls(horizontal, vertical, false);
}

void DriftAIControl::UpdateThrottle(Vec3 localTarget)
{
    // A target straight ahead gives 1 and so the top speed; at an angle of LookAngleSppedFactor it
    // is 0 and gives the lowest speed. A set limit overrides both.
    const float straightness = 1 - Math::Angle(Axis::Forward, localTarget) / AiConfig.LookAngleSppedFactor;
    const float targetSpeed = HasLimit() ? SpeedLimit : Math::Lerp(MinSpeed(), MaxSpeed(), straightness);
    const float shortfall = targetSpeed - Car->SpeedInKPH();
    const float sensitivity = shortfall < 0 ? AiConfig.BrakeSensitivity
                                            : AiConfig.AccelSensitivity * departureAccelerationSensivityMultiplier;
    // Without NeedBrake, driving too fast yields exactly 0 rather than braking, and that zero is
    // what lets UpdateDrag slow the car.
    vertical = Math::Clamp(sensitivity * shortfall, NeedBrake ? -1 : 0, 1);
    // The road is about to end, so the car rolls out.
    if (!PositioningCar()->IsTracking())
        vertical = 0;
}

// A coasting car's drag builds on the last step's doubled value and so keeps growing. That is how the driver slows
// down.
void DriftAIControl::UpdateDrag()
{
    Rigidbody& body = *Car->RB();
    const bool coasting = vertical == 0 && Car->SpeedInKPH() > CoastingSpeed;
    const auto next = [&](float drag) {
        return coasting ? Math::Lerp(drag, MaxSpeed() * CoastingDragPerSpeed, Step * CoastingDragRate) : RollingDrag;
    };
    body.SetAngularDrag(next(body.AngularDrag()));
    // Only the linear drag is multiplied. Under throttle it is 0.047 * 2 = 0.094 at each step, as
    // long as secondDragMultiplier is 1.
    body.SetDrag(next(body.Drag()) * DragMultiplier * secondDragMultiplier);
}

void DriftAIControl::Scan()
{
    haveSensorInfo = sensor.UpdateEscapeSensor(_escapeSensorInfo, _sensorInfo, SensorRise);
    // Drawn anew after each scan, which spreads the opponents' scans over different frames.
    targetFrame = RandomScanInterval();
}

void DriftAIControl::AvoidSlowerCar(Drags dragsBefore)
{
    const Ref<Object>& other = _sensorInfo.opponent;
    if (Car->SpeedInKPH() <= SlowestAvoidingSpeed || !haveSensorInfo || !other || other->Tag() != CarController::CarTag)
        return;
    const float distance = glm::distance(Position(), other->Position());
    const Ref<SensorBaseHelper> source = other->GetComponentInParent<SensorBaseHelper>();
    // A car without a helper counts as standing still, so the gap is then the driver's full speed.
    const float speedGap = Car->SpeedInKPH() - (source ? source->GetSpeed() : 0);
    if (distance > SensorLength || speedGap < 0)
        return;

    if (speedGap > 0) {
        Rigidbody& body = *Car->RB();
        body.SetAngularDrag(Math::Lerp(dragsBefore.angular, body.AngularDrag() + FollowingDrag, distance * Step));
        // The weight grows with distance. At 20 m and steps of 0.02 s it is 0.4, so a steady drag
        // of 0.094 rises to 0.094 + 0.4 * 0.25 = 0.194.
        body.SetDrag(Math::Lerp(dragsBefore.linear, body.Drag() + FollowingDrag, distance * Step));
    }
    // The controls for this step have already been sent, so the swerve takes effect as the value
    // from which the next step's steering moves on.
    if (distance < SwerveDistance && speedGap > SwerveSpeedGap)
        horizontal = Math::Lerp(horizontal, SwerveDirection(), Step * SwerveRate);
    ChangeLaneIfDue();
}

float DriftAIControl::SwerveDirection() const
{
    bool right = _escapeSensorInfo.WayOpenRight();
    // On an outer lane the swerve goes inwards whatever the sensor says. Elsewhere the open side
    // wins, and chance decides when both sides are open or both are blocked.
    if (_assignedLaneType == WaypointCircuit::maxIndex || _assignedLaneType == WaypointCircuit::minIndex)
        right = _assignedLaneType == WaypointCircuit::maxIndex;
    else if (right == _escapeSensorInfo.WayOpenLeft())
        right = Random::Range(-3, 2) < 0;
    return right ? 1 : -1;
}

void DriftAIControl::ChangeLaneIfDue()
{
    if (changeTime < SecondsBetweenLaneChanges)
        return;
    const int lane = _assignedLaneType;
    if (_escapeSensorInfo.WayOpenRight() && lane > WaypointCircuit::minIndex)
        SetAssignedLaneType(lane + Right);
    else if (_escapeSensorInfo.WayOpenLeft() && lane < WaypointCircuit::maxIndex)
        SetAssignedLaneType(lane + Left);
    else if (changeTime > SecondsBeforeForcingWay)
        SetAssignedLaneType(lane + ((lane == 0 ? Random::Range(0, 10) < 5 : lane < 0) ? Left : Right));
    else
        return;
    // Reached only after a change. While the driver is still waiting for a gap the time runs on,
    // which is what brings the forced change about.
    changeTime = 0;
}
