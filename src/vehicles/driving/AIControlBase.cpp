#include "vehicles/driving/AIControlBase.h"

#include "engine/physics/Collider.h"

// Before the car's own step, so that the controls act without a step's delay.
REFLECT(AIControlBase, ORDER(-20))

void AIControlBase::OnTriggerExit(Collider& other)
{
    if (CurrentLimitZone != other.GetObject())
        return;
    CurrentLimitZone = nullptr;
    SpeedLimit = 0;
    NeedBrake = false;
}
