#pragma once

#include "data/racing/AiConfig.h"
#include "vehicles/driving/AIControlBase.h"
#include "vehicles/driving/DriverStrategies.h"
#include "vehicles/driving/Sensor.h"

class CarController;
class CarStrafing;
class PositioningCar;
class WaypointCircuit;

/// Drives a race car along its lane, the player's as well as an opponent's. Lane n lies at x = -laneDistance * n, so 2
/// is the leftmost and -2 the rightmost.
class DriftAIControl : public AIControlBase {
    COMPONENT(DriftAIControl, AIControlBase)

public:
    static constexpr float DragMultiplier = 2;
    static constexpr float LaneChangingSpeedMin = 10;
    static constexpr float LaneChangingSpeedMax = 40;

    Ref<CarController> Car;
    /// The street regime's, from the first frame on.
    ::AiConfig AiConfig;
    Ref<CarStrafing> carStrafing;

    /// How fast the player's aim slides to a new lane, per second.
    float LaneChangingSpeed = 20;
    float LookAheadSpeedFactor = 0.9f;
    /// Multiplies the top speed.
    float speedCross = 1;
    float departureAccelerationSensivityMultiplier = 1;
    /// Multiplies the drag; sabotage raises it.
    float secondDragMultiplier = 1;

    /// For a second after each change of lane.
    bool inSwipe = false;
    /// What it steers at.
    Vec3 TargetPoint;

    int assignedLaneType() const { return _assignedLaneType; }
    /// Clamped to the lanes there are.
    void SetAssignedLaneType(int lane);
    /// The lane's line lies at x = -offset.
    float ManualDriveOffset() const;
    float _ManualDriveMinOffset() const;
    float _ManualDriveMaxOffset() const;

    /// Starts driving.
    void SetMoveState();
    /// Chooses between the opponent style and the player style.
    void ChangeExecuteType(bool isAiRacer);
    /// One step in the current style.
    void ForwardMove();

    /// In km/h.
    float MaxSpeed() const { return AiConfig.MaxSpeed * speedCross; }
    float MinSpeed() const { return AiConfig.MinSpeed; }
    const Ref<::PositioningCar>& PositioningCar() const;
    Ref<WaypointCircuit> Circuit() const;

private:
    friend class AiRacerType;
    friend class PlayerRacerType;

    struct Drags {
        float linear;
        float angular;
    };

    void OnWake() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    void DriveAsPlayer();
    void DriveAsOpponent();
    /// Midway between the two look-ahead points on the lane's line.
    Vec3 LookAhead() const;
    /// Throttle, drag and steering for `TargetPoint`.
    void FollowTarget();
    void UpdateThrottle(Vec3 localTarget);
    void UpdateDrag();

    void Scan();
    void AvoidSlowerCar(Drags dragsBefore);
    float SwerveDirection() const;
    void ChangeLaneIfDue();

    std::unique_ptr<DriftAiExecute> currentExecuteState = std::make_unique<EmptyExecute>();
    std::unique_ptr<RaceTypeExecute> raceTypeExecute = std::make_unique<AiRacerType>();
    int _assignedLaneType = 0;
    float inSwipeTime = 0;
    /// The player style's smoothed aim across the road.
    float xValue = 0;

    Sensor sensor;
    SensorInfo _sensorInfo;
    EscapeSensorInfo _escapeSensorInfo;
    bool haveSensorInfo = false;
    /// It scans in frames whose number is a multiple of this, or in the first step after one.
    int targetFrame = 1;
    int lastDrivenFrame = 0;
    /// Seconds since its last own change of lane.
    float changeTime = 0;
};
