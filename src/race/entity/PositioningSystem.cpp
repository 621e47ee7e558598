/*
 * Ranks the shared static list of trackers by distance, farthest first, once a frame, and looks a
 * car's index up in it, so an answer is as fresh as the last sort.
 */
#include "race/entity/PositioningSystem.h"

#include "race/entity/PositioningCar.h"
#include "race/road/WaypointCircuit.h"
#include "vehicles/physics/CarController.h"

REFLECT(PositioningSystem, FIELDS(m_PositioningAndAiPath), OPTIONAL(m_PathForVisual, TutorialModeOn, isEndlessRoad))

void PositioningSystem::OnWake()
{
    instance = this;
    LapsCount = 1;
}

void PositioningSystem::SortCars()
{
    // The sort dereferences the trackers, so the empty handles must go first; ties keep their
    // earlier order.
    std::erase_if(OrderedCars, [](const Ref<PositioningCar>& tracker) { return !tracker; });
    std::ranges::stable_sort(OrderedCars, std::greater{},
                             [](const Ref<PositioningCar>& tracker) { return tracker->GetSafeResetDistance(); });
}

int PositioningSystem::GetCarPos(Ref<PositioningCar> tracker)
{
    const auto found = std::find(OrderedCars.begin(), OrderedCars.end(), tracker);
    return found == OrderedCars.end() ? -1 : int(found - OrderedCars.begin());
}

int PositioningSystem::GetCarPos(Ref<CarController> car)
{
    return GetCarPos(car->PositioningCar());
}
