/*
 * Passes the car's crash event on as its own; Init needs the controller's CarController to be set.
 */
#include "abilities/observers/OpponentTouchObserver.h"

#include "abilities/CarAbilityController.h"
#include "vehicles/physics/CarController.h"

REFLECT(OpponentTouchObserver)

void OpponentTouchObserver::Init(const CarAbilityController& controller)
{
    controller.CarController->OnCrashedOtherCarCollision.Add(this, &OpponentTouchObserver::HandleOppponentTouched);
}
