#include "race/entity/PositioningCar.h"

REFLECT(PositioningCar, FIELDS(InitialFinishLineCross))

void PositioningCar::SetMoveState()
{
    isMoving = true;
    ProgressDistance = ResetDistance = Position().z;
    ResetPoint = {Axis::Forward, {0, 0, ProgressDistance}};
}

void PositioningCar::OnPhysicsStep()
{
    if (isMoving)
        ProgressDistance = ResetDistance = Position().z;
}
