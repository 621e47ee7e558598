#pragma once

#include "core/save/StoredValue.h"
#include "engine/scene/Component.h"
#include "race/road/RoutePoint.h"

class CarController;
class WaypointCircuit;

/// Tracks a race car's progress along the road from its release on. It asks for more road near the route's end, and
/// turns the finish trigger into laps and the finish.
class PositioningCar : public Component {
    COMPONENT(PositioningCar, Component)

public:
    /// A lap counts when the car is within this of its end.
    static constexpr float FinishAcceptDistance = 50;
    /// More road is asked for within this of the route's end.
    static constexpr float RoadRequestDistance = 400;
    /// Tracking stops within this of the end of a road that no longer grows.
    static constexpr float FreezeDistance = 300;
    /// Set at the first accepted touch of a finish trigger on this device. Until then opponents never use the launch
    /// boost.
    static constexpr StoredFlag FirstDepartureComplete{"TutorialFirstRaceDepartureComplete", StoredFlag::IsOne};

    /// Releases the tracker.
    void SetMoveState();
    void RecalculateProgressDistance();
    void UpdateProgress();
    /// From its release until it freezes near the end of a road that no longer grows.
    bool IsTracking() const { return isTracking; }

    float GetSafeProgressDistance() const { return ProgressDistance; }
    /// What cars are compared by.
    float GetSafeResetDistance() const { return CountsDistance() ? ResetDistance : 0; }
    void SetSafeProgressDistance(float value, bool force);
    bool LastPointIsCorrect() const { return ProgressDistance >= LastCorrectProgressDistance; }

    /// Empty in a scene without a route.
    Ref<WaypointCircuit> Circuit() const;
    float LapLength() const;

    bool IsFinished() const { return isFinished; }
    void FinishRace();
    void ForceFinish();
    void HandleFinishTriggered();

    inline static Event<Ref<::CarController>> CarFinishedRace;
    /// For each lap but the last.
    Event<> LapFinished;
    /// With the lap that the car is now in.
    Event<int> OnFinishLapAction;
    Event<> OnFinishRaceAction;
    Event<> OnForceFinishRaceAction;
    /// At every accepted touch of the finish trigger.
    Event<> FinishTriggered;
    Event<Ref<::CarController>> OnCrossedFinishLine;

    Ref<::CarController> CarController;
    /// The car's z.
    float ProgressDistance = 0;
    /// The last progress that a full step confirmed.
    float ResetDistance = 0;
    float LastCorrectProgressDistance = 0;
    /// Both are where the car was released.
    RoutePoint ProgressPoint;
    RoutePoint ResetPoint;
    int CurrentLap = 1;
    bool IsWrongDirection = false;

    /// No laps are counted.
    bool TutorialModeOn = false;
    /// Without this or the tutorial mode, the safe reset distance is 0.
    bool InitialFinishLineCross = false;

private:
    void OnWake() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    bool CountsDistance() const { return InitialFinishLineCross || TutorialModeOn; }
    void SetDistanceClose();
    void CloseOpponent(float value);
    void StopListening();

    bool isTracking = false;
    bool isFinished = false;
};
