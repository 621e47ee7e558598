/*
 * Watches a stack from a car's first touch until it has been pushed more than 2 away, then counts
 * down and takes it out of the physics.
 */
#include "race/obstacles/TireBarrier.h"

#include "vehicles/physics/CarController.h"

REFLECT(TireBarrier, OPTIONAL(TimeToDisablePhysics))

namespace {

constexpr float KnockedAwayDistance = 2;

} // namespace

void TireBarrier::OnContactEnter(const Contact& contact)
{
    if (!_originalPosition && contact.collider->GetObject()->Tag() == CarController::CarTag)
        _originalPosition = GetObject()->LocalPosition();
}

void TireBarrier::OnFrame()
{
    if (_timerElapsed) {
        *_timerElapsed += Time::Delta();
        if (*_timerElapsed > TimeToDisablePhysics)
            Freeze();
    } else if (_originalPosition &&
               glm::distance(GetObject()->LocalPosition(), *_originalPosition) > KnockedAwayDistance) {
        _timerElapsed = 0;
    }
}

void TireBarrier::Freeze()
{
    // Being kinematic, the stack stays put when it has no collider left to rest on.
    GetComponent<Rigidbody>()->SetKinematic(true);
    GetComponent<Collider>()->SetEnabled(false);
    SetEnabled(false);
}
