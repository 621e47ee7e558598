/*
 * Keeps a list of the race cars inside a trigger, while the two pass-zone markers only carry
 * values for others to read.
 */
#include "vehicles/driving/TrackMarkers.h"

#include "vehicles/physics/CarController.h"

REFLECT(PassZone, FIELDS(m_extraAccelaration, m_PathEdgeDistance))
REFLECT(PassZoneTrigger, FIELDS(m_extraAcceleration, m_pathEdgeDistance))
REFLECT(OpponentDetector)

void OpponentDetector::OnTriggerEnter(Collider& other)
{
    const Ref<CarController> car = other.GetComponent<CarController>();
    if (car && other.GetObject()->Tag() == CarController::CarTag)
        opponents.push_back(car);
}

void OpponentDetector::OnTriggerExit(Collider& other)
{
    // Drops all entries for the car at once.
    std::erase(opponents, other.GetComponent<CarController>());
}
