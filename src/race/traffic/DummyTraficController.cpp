/*
 * Fills each new piece of road with traffic and takes the cars back when they are done. A piece is
 * divided into rows, chance decides for each lane of a row whether it gets a car, and the car
 * comes from the queue or, if that is empty, from a prefab. dummyCars holds the cars on the road
 * and dummyCarsQueue the parked ones; HandleDisabledCar moves a car from the first to the second
 * when it parks.
 */
#include "race/traffic/DummyTraficController.h"

#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "race/flow/GameController.h"
#include "race/road/RoadController.h"
#include "race/road/RoadPart.h"
#include "race/road/WaypointCircuit.h"
#include "race/stage/StageController.h"
#include "race/traffic/DummyCar.h"
#include "vehicles/physics/CarController.h"

REFLECT(DummyTraficController, FIELDS(dummyCarPrefabs, speedOfDummyCar, lowRatio, mediumRatio, highRatio),
        OPTIONAL(beforePolled))

namespace {

// Rows take turns between these two sets, so neighbouring rows have no lane in common.
constexpr int lines1[] = {-2, 0, 2};
constexpr int lines2[] = {-1, 1};
constexpr float ClosestRows = 20;
constexpr float FarthestRows = 100;
constexpr int CullingFrames = 60;
constexpr int SpareTemplates = 2;

float ZOf(const Ref<DummyCar>& car)
{
    return car->Position().z;
}

} // namespace

Ref<DummyTraficController> DummyTraficController::Instance()
{
    static Ref<DummyTraficController> instance;
    return Scenes::FindOnce(instance);
}

void DummyTraficController::OnWake()
{
    for (const Ref<DummyCar>& car : std::exchange(beforePolled, {})) {
        // A race car tells what it has hit by the root object.
        car->GetObject()->SetParent(nullptr);
        Adopt(car);
        dummyCarsQueue.push_back(car);
    }
}

void DummyTraficController::OnStart()
{
    RoadController::Instance()->OnNewRoadPathCreated.Add(this, &DummyTraficController::HandleNewRoadGenerated);
}

void DummyTraficController::OnFrame()
{
    if (!checkPlayerDistanceTraficCars || Time::FrameCount() % CullingFrames != 0)
        return;
    // Walks a copy, because WillDisabled calls back into HandleDisabledCar, which erases the car
    // from dummyCars.
    if (const Ref<CarController> player = GameController::PlayerCar())
        for (const Ref<DummyCar>& car : std::vector(dummyCars))
            if (ZOf(car) + KeptBehind < player->Position().z)
                car->WillDisabled();
}

void DummyTraficController::ResetTrafic()
{
    tek = notFirstRoad = false;
    for (const Ref<DummyCar>& car : std::exchange(dummyCars, {}))
        car->WillDisabled();
}

void DummyTraficController::HandleNewRoadGenerated(Ref<RoadPart> roadPart)
{
    // The lower limit also keeps the row loop moving: with a spacing of 0 it would not reach the
    // end of the road.
    slolomDistance = Math::Clamp(StageController::Instance()->stageInfo.GetSlolomDistance(), ClosestRows, FarthestRows);
    for (const Place& place : GetSpawnPointProgressAndLaneDistance(*roadPart))
        SpawnDummyCarOnRoad(place.distance, place.lane);
}

std::vector<DummyTraficController::Place>
DummyTraficController::GetSpawnPointProgressAndLaneDistance(const RoadPart& roadPart)
{
    // Goes on from the farthest car. With that car at z 180, a spacing of 40 and the road ending
    // at 300, the rows are 220 and 260; 300 itself is left out. The first row after a reset stands
    // at the very start of the road.
    float row = dummyCars.empty() ? roadPart.FirstPoint().z : ZOf(std::ranges::max(dummyCars, {}, ZOf));
    if (std::exchange(notFirstRoad, true))
        row += slolomDistance;

    std::vector<Place> places;
    if (currentTraficState == TraficState::NoTrafic)
        return places;
    for (; row < roadPart.LastPoint().z; row += slolomDistance, tek = !tek)
        for (const int lane : tek ? std::span<const int>(lines1) : std::span<const int>(lines2))
            if (Create())
                places.push_back({lane, row});
    return places;
}

bool DummyTraficController::Create() const
{
    const int ratio = currentTraficState == TraficState::Low      ? lowRatio
                      : currentTraficState == TraficState::Medium ? mediumRatio
                                                                  : highRatio;
    return Random::Range(0, 100) <= ratio;
}

Ref<DummyCar> DummyTraficController::SpawnDummyCarOnRoad(float distance, int lane)
{
    const Ref<DummyCar> car = GetDummyCar();
    // A car that wakes parks itself, so it is placed afterwards.
    car->SetActive(true);
    car->SetLaneType(lane);
    car->GetObject()->SetPose(WaypointCircuit::GetCircuitPositionWithOffset(distance, car->ManualDriveOffset()),
                              Math::LookRotation(WaypointCircuit::GetRoutePoint(distance).direction));
    dummyCars.push_back(car);
    // Comes last, so that the collider is switched on where the car belongs and not at its parking
    // place.
    car->HandleOnEnable(speedOfDummyCar);
    return car;
}

Ref<DummyCar> DummyTraficController::GetDummyCar()
{
    if (!dummyCarsQueue.empty()) {
        const Ref<DummyCar> oldest = dummyCarsQueue.front();
        dummyCarsQueue.pop_front();
        return oldest;
    }
    // With 10 prefabs the indices 0 to 7 are used before starting again, which leaves out the last
    // two. Cars pooled in OnWake have moved the index on as well.
    if (nextSpawnIndexCar + SpareTemplates >= int(dummyCarPrefabs.size()))
        nextSpawnIndexCar = 0;
    const Ref<DummyCar> made = Instantiate(dummyCarPrefabs.at(size_t(nextSpawnIndexCar)));
    Adopt(made);
    return made;
}

// Called once for each car, when it joins the pool: a second subscription would queue the car
// twice and hand it out for two places.
void DummyTraficController::Adopt(const Ref<DummyCar>& dummyCar)
{
    ++nextSpawnIndexCar;
    dummyCar->HandleOnDisable.Add(this, &DummyTraficController::HandleDisabledCar);
}

void DummyTraficController::HandleDisabledCar(Ref<DummyCar> dummyCar)
{
    std::erase(dummyCars, dummyCar);
    // The collisions are restored before the car is queued, since from then on it can be handed
    // out again.
    dummyCar->ResetAfterDisolve();
    dummyCarsQueue.push_back(dummyCar);
}
