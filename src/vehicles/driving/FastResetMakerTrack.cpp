/*
 * Raises a car's reset event on contact, and ignores objects without the car tag or a
 * CarController.
 */
#include "vehicles/driving/FastResetMakerTrack.h"

#include "vehicles/physics/CarController.h"

REFLECT(FastResetMakerTrack)

void FastResetMakerTrack::OnContactEnter(const Contact& contact)
{
    if (contact.object->Tag() != CarController::CarTag)
        return;
    if (const Ref<CarController> car = contact.object->GetComponent<CarController>())
        car->InvokeResetAction();
}
