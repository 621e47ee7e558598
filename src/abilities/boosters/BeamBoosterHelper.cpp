/*
 * Tests a landing place by laying the car's own box collider over it and looking for foreign
 * bodies.
 */
#include "abilities/boosters/BeamBoosterHelper.h"

#include "engine/physics/Physics.h"
#include "race/road/RoutePoint.h"
#include "vehicles/physics/CarController.h"

bool BeamBoosterHelper::IsOccupied(const RoutePoint& landing, const CarController& car)
{
    const Ref<BoxCollider> box = car.GetComponent<BoxCollider>();
    const auto touched = Physics::OverlapBox(landing.centerPosition + box->Center(), box->Size() / 2.0f,
                                             Math::LookRotation(landing.direction));
    return std::ranges::any_of(touched, [&](const Ref<Collider>& collider) {
        // Colliders with no attached body are passed over, as are the car's own.
        return collider->AttachedBody() && collider->AttachedBody() != car.RB();
    });
}
