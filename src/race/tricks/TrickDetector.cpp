/*
 * Strafe events record where a lane change began and raise the flags that the derived detectors
 * poll each frame. Their ray casts choose the candidate, and a hard contact with that same car
 * cancels the routines waiting to score it.
 */
#include "race/tricks/TrickDetector.h"

#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "race/road/WaypointCircuit.h"
#include "race/traffic/DummyCar.h"
#include "vehicles/driving/CarStrafing.h"
#include "vehicles/driving/DrivingTypeControl.h"
#include "vehicles/physics/CarController.h"

REFLECT(TrickDetector)

namespace {

constexpr float RayHeight = 0.75f;
/// A lane change is complete this far short of the new lane's line.
constexpr float Tolerance = 1;
constexpr float ImpulseScale = 0.002f;

Ref<DummyCar> TrafficCarOf(const Ref<Object>& object)
{
    return object && object->Tag() == CarController::CarTag ? object->GetComponent<DummyCar>() : nullptr;
}

} // namespace

void TrickDetector::OnEnable()
{
    CarStrafing::StrafeLeft.Add(this, &TrickDetector::OnLaneChanging);
    CarStrafing::StrafeRight.Add(this, &TrickDetector::OnLaneChanging);
}

void TrickDetector::OnDisable()
{
    CarStrafing::StrafeLeft.RemoveAll(this);
    CarStrafing::StrafeRight.RemoveAll(this);
}

void TrickDetector::OnLaneChanging()
{
    _carPosition = Position();
    checking = laneChanging = true;
    collisionDetected = false;
}

void TrickDetector::EndLaneChange()
{
    checking = laneChanging = false;
    // From here until the next strafe, IsLaneChangeComplete measures from x = 0.
    _carPosition = {};
}

bool TrickDetector::IsLaneChangeComplete() const
{
    // With lanes 4 metres apart, for example, the change is complete beyond 3 metres of sideways
    // travel.
    return std::abs(_carPosition.x - Position().x) > WaypointCircuit::laneDistance - Tolerance;
}

Ref<DummyCar> TrickDetector::LookForTraffic(float direction, float reach)
{
    if (!DrivingTypeControl::Instance)
        return nullptr;
    const auto hit = Physics::Raycast(Position() + Axis::Up * RayHeight, Axis::Forward * direction, reach,
                                      DrivingTypeControl::Instance->OverTakeLayer);
    const Ref<DummyCar> car = hit ? TrafficCarOf(hit->object) : nullptr;
    // A miss, or a hit on something other than traffic, leaves the earlier candidate in place.
    if (car)
        candidate = car;
    return car;
}

void TrickDetector::OnContactEnter(const Contact& contact)
{
    // The scaled impulse must exceed 0.9, so a length of 500 counts (1.0) and one of 400 does not
    // (0.8).
    if (candidate && TrafficCarOf(contact.object) == candidate &&
        glm::length(contact.impulse) * ImpulseScale > MinimumImpulseMagnitude) {
        collisionDetected = true;
        // This also empties the candidate, so further contacts with the same car are ignored.
        ResetAllCoroutines();
    }
}

void TrickDetector::ResetAllCoroutines()
{
    StopAllRoutines();
    candidate = nullptr;
}
