#include "race/entity/PositioningCar.h"

#include "vehicles/physics/CarController.h"

REFLECT(PositioningCar, FIELDS(InitialFinishLineCross))

void PositioningCar::SetMoveState()
{
    isTracking = true;
    ProgressDistance = ResetDistance = Position().z;
    ResetPoint = {Axis::Forward, {0, 0, ProgressDistance}};
}

void PositioningCar::OnPhysicsStep()
{
    if (isTracking)
        ProgressDistance = ResetDistance = Position().z;
}

void PositioningCar::OnWake()
{
    CarController = GetComponent<::CarController>();
}

void PositioningCar::OnTriggerEnter(Collider&) {}
