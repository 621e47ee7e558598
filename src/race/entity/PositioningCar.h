#pragma once

#include "engine/scene/Component.h"
#include "race/road/RoutePoint.h"

class CarController;
class WaypointCircuit;

/// Tracks a race car's progress along the road.
class PositioningCar : public Component {
    COMPONENT(PositioningCar, Component)

public:
    inline static Event<Ref<CarController>> CarFinishedRace;

    void SetMoveState();
    bool IsFinished() const { return isFinished; }
    Ref<WaypointCircuit> Circuit() const;

    Event<> FinishTriggered;
    float ProgressDistance = 0;
    float ResetDistance = 0;
    RoutePoint ResetPoint;
    bool InitialFinishLineCross = false;

private:
    void OnPhysicsStep() override;

    bool isMoving = false;
    bool isFinished = false;
};
