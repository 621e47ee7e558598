/*
 * Keeps an endless road going by laying pooled parts ahead and taking back those the cars have
 * left behind. CreateInitialRoadPath fills the pool and lays the start; Init then makes that start
 * live and lays the first stretch, so it needs the start to exist. Later requests, flagged in
 * partRequested, are met in OnFrame, where SpawnRoad chooses, places and announces a part and
 * HandleRoadState retires old ones. A part moves from pooledRoads to allRoadParts, which runs from
 * rear to front, and comes back through its OnRoadPathDestroyed event.
 */
#include "race/road/RoadController.h"

#include "data/stages/CityScriptableObject.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "menu/hub/RaceView.h"
#include "race/entity/PositioningCar.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/road/RoadPart.h"
#include "race/road/WaypointCircuit.h"
#include "race/spawn/SpawnPoint.h"
#include "race/stage/StageController.h"
#include "vehicles/lighting/LightingManager.h"

// It starts after the race controller, which chooses the stage and with it the city.
REFLECT(RoadController, FIELDS(waypointCircuit, GaragePrefab), OPTIONAL(defaultAmountFirstSpawn), ORDER(10))

namespace {

constexpr int ClonesOfOrdinaryPart = 2;
constexpr int ClonesOfSpecialPart = 5;
constexpr Vec3 PoolPosition{0, 0, -1000};
constexpr float FixedPartsZ[] = {-220, -120};
/// Random looks into the pool before a part is made instead.
constexpr int PoolPicks = 5;
constexpr int OrdinaryPartsBetweenRuns = 6;
constexpr int ShortestRun = 3;
constexpr int LongestRun = 4;

void DestroyAll(RoadController::Parts& parts)
{
    for (const Ref<RoadPart>& part : parts) {
        if (part) {
            // Hidden at once, or it would overlap its successor for the rest of the frame.
            part->SetActive(false);
            Destroy(part->GetObject());
        }
    }
    parts.clear();
}

/// Hidden until it is laid: the clones share one place, where their loose props would knock each other over.
Ref<RoadPart> MakePart(const Prefab<RoadPart>& prefab)
{
    const Ref<RoadPart> part = Instantiate(prefab, {PoolPosition, {}});
    part->SetActive(false);
    return part;
}

void Lay(const RoadPart& part, Vec3 position)
{
    part.GetObject()->SetPosition(position);
    part.GetObject()->SetActive(true);
}

/// Infinite when there are no cars.
float RearmostProgress()
{
    float rear = INFINITY;
    if (GameController::RaceEntity)
        for (const auto& record : GameController::RaceEntity->CarsStatistics)
            if (record->PositioningCar)
                rear = std::min(rear, record->PositioningCar->ProgressDistance);
    return rear;
}

} // namespace

Ref<RoadController> RoadController::Instance()
{
    static Ref<RoadController> instance;
    return Scenes::FindOnce(instance);
}

std::vector<Prefab<RoadPart>> RoadController::roadPartPrefabs()
{
    std::vector<Prefab<RoadPart>> prefabs;
    for (const Prefab<>& part : RaceView::GetCurrentSelectedCity()->cityRoadParts)
        prefabs.emplace_back(part.Source());
    return prefabs;
}

void RoadController::OnStart()
{
    // Whoever started earlier may have had the road built already.
    if (!initiliazed)
        CreateInitialRoadPath();
}

void RoadController::OnFrame()
{
    // The flag is cleared even when no road is live, and several requests between two frames lay
    // one part.
    if (std::exchange(partRequested, false) && !allRoadParts.empty())
        SpawnRoad();
}

void RoadController::CreateInitialRoadPath()
{
    // Live parts and the old start join the pool first, so that FillPolledRoad destroys them with
    // it. The start may still be empty, which DestroyAll skips.
    ResetRoad();
    pooledRoads.push_back(initialRoadPart);
    DestroyAll(firstTwoRoadPrefabs);
    FillPolledRoad();

    for (const float z : FixedPartsZ)
        firstTwoRoadPrefabs.push_back(Instantiate(roadPartPrefabs().at(0), {Vec3{0, 0, z}, {}}));
    // Taking the start out of the pool keeps SpawnRoad from picking it again. It is not live yet,
    // so OnFrame lays nothing before Init.
    initialRoadPart = GetElementFromPoll(true);
    Lay(*initialRoadPart, SpawnPoint::Instance()->initialRoadPoint->Position());

    destroyRoad = true;
    specifAmount = spawnedNormal = 0;
    initiliazed = true;
}

void RoadController::FillPolledRoad()
{
    DestroyAll(pooledRoads);
    // With four ordinary and two special templates the pool gets 4 x 2 + 2 x 5 = 18 parts.
    for (const Prefab<RoadPart>& prefab : roadPartPrefabs())
        for (int left = prefab->isSpecificPiece ? ClonesOfSpecialPart : ClonesOfOrdinaryPart; left > 0; --left)
            pooledRoads.push_back(MakePart(prefab));
}

void RoadController::Init()
{
    // A road that is still live goes back to the pool, all but the start, which is laid again.
    ResetRoad();
    // ResetRoad has pooled the start if it was live; left there, it could be chosen again while
    // cars still drive on it.
    std::erase(pooledRoads, initialRoadPart);
    MakeLive(initialRoadPart);
    StartRoadGeneration();
}

void RoadController::StartRoadGeneration()
{
    for (int laid = 0; laid < defaultAmountFirstSpawn; ++laid)
        SpawnRoad();
    // Starting again would otherwise add the same handler a second time.
    waypointCircuit->NeedMoreRoad.RemoveAll(this);
    waypointCircuit->NeedMoreRoad.Add(this, &RoadController::HandleNeedMoreRoad);
    initiliazed = true;
}

void RoadController::ResetRoad()
{
    for (const Ref<RoadPart>& part : allRoadParts) {
        // A pooled part must no longer report its end, or it would enter the pool twice.
        part->OnRoadPathDestroyed.Clear();
        pooledRoads.push_back(part);
    }
    allRoadParts.clear();
    partRequested = false;
}

void RoadController::SpawnRoad()
{
    // Needs a live part to build on: at throws on an empty road.
    const Ref<RoadPart> front = allRoadParts.at(allRoadParts.size() - 1);
    const Ref<RoadPart> part = ChoosePartAfter(*front);
    part->GetObject()->SetPosition(front->LastPoint());
    Lay(*part, part->FirstPoint());
    MakeLive(part);

    waypointCircuit->SetWayPoints(part->roadPoints);
    OnNewRoadPathCreated.SafeInvoke(part);
    HandleRoadState();

    // Counted down after the choice, which reads the old value. Drawn as 3, specifAmount allows
    // the opening and two middle pieces; at 1 an ordinary part closes the run.
    if (front->isSpecificPiece) {
        --specifAmount;
        spawnedNormal = 0;
    }
}

Ref<RoadPart> RoadController::ChoosePartAfter(const RoadPart& front)
{
    // While a run goes on, the fallback is looked up before the pool is searched, so the front
    // part must name a middle piece even if the pool holds one.
    if (front.isSpecificPiece)
        return specifAmount > 1 ? GetElementFromPoll(front.setIdOfSpecifPiece, front.midRoadPaths.at(0))
                                : GetElementFromPoll(true);

    // The count also rises when the pool has no special part, so a due run stays due until one
    // comes back. The ordinary part that closes a run was chosen above and is not counted.
    const bool runIsDue = spawnedNormal++ >= OrdinaryPartsBetweenRuns;
    if (!runIsDue || std::ranges::none_of(pooledRoads, [](const auto& part) { return part->isSpecificPiece; }))
        return GetElementFromPoll(true);
    const Ref<RoadPart> opening = GetElementFromPoll(false);
    specifAmount = Random::Range(ShortestRun, LongestRun + 1);
    return opening;
}

Ref<RoadPart> RoadController::GetElementFromPoll(bool ordinary)
{
    // Random picks can miss a fitting part that is there. After five misses a new one is made,
    // which joins the pool when it is retired.
    for (int pick = 0; pick < PoolPicks && !pooledRoads.empty(); ++pick) {
        const auto part = pooledRoads.begin() + Random::Range(0, int(pooledRoads.size()));
        if ((*part)->isSpecificPiece != ordinary)
            return TakeFromPool(part);
    }

    if (!ordinary)
        Log::Debug("Road Specific Piece Cant Find so instantiate");
    auto prefabs = roadPartPrefabs();
    std::erase_if(prefabs, [ordinary](const auto& prefab) { return prefab->isSpecificPiece == ordinary; });
    if (prefabs.empty())
        throw std::runtime_error(ordinary ? "the city has no ordinary road part" : "the city has no special road part");
    return MakePart(prefabs[size_t(Random::Range(0, int(prefabs.size())))]);
}

Ref<RoadPart> RoadController::GetElementFromPoll(const std::string& setId, const Prefab<RoadPart>& fallback)
{
    const auto part = std::ranges::find_if(pooledRoads, [&](const auto& p) { return p->setIdOfSpecifPiece == setId; });
    return part != pooledRoads.end() ? TakeFromPool(part) : MakePart(fallback);
}

Ref<RoadPart> RoadController::TakeFromPool(Parts::iterator part)
{
    // Copied first, because erasing ends the pool's own reference and the iterator with it.
    const Ref<RoadPart> taken = *part;
    pooledRoads.erase(part);
    return taken;
}

void RoadController::MakeLive(const Ref<RoadPart>& part)
{
    part->OnRoadPathDestroyed.Set(this, &RoadController::HandleRoadPathDestroyed);
    allRoadParts.push_back(part);
}

void RoadController::HandleRoadState()
{
    if (!destroyRoad || !StageController::IsStageRunning())
        return;
    const float rear = RearmostProgress();
    // An infinite rear would put every part behind the cars and strip the road down to its front
    // part.
    if (std::isinf(rear))
        return;
    // The front part always stays, since the next is laid against it.
    while (allRoadParts.size() > 1 && allRoadParts.front()->Position().z < rear - KeptBehind) {
        const Ref<RoadPart> part = allRoadParts.front();
        OnRoadDeleted.SafeInvoke(part->Position().z);
        // This reaches HandleRoadPathDestroyed, which takes the part out of allRoadParts; without
        // that the loop would never end. The event may be cleared only afterwards.
        part->OnRoadPathDestroyed.SafeInvoke(part);
        part->OnRoadPathDestroyed.Clear();
    }
    waypointCircuit->SetWayPoints(allRoadParts.back()->roadPoints);
}

void RoadController::HandleRoadPathDestroyed(Ref<RoadPart> roadPart)
{
    std::erase(allRoadParts, roadPart);
    pooledRoads.push_back(roadPart);
}

void RoadController::ToggleGarageEnvironment(bool value)
{
    if (const Ref<LightingManager> lighting = LightingManager::Instance())
        lighting->SetTimeOfDay(value ? LightCondition::Daylight
                                     : RaceView::GetCurrentSelectedCity()->menuLightCondition);
    for (const Ref<RoadPart>& part : firstTwoRoadPrefabs)
        part->SetActive(!value);
    // The start must have been laid by CreateInitialRoadPath before the garage is switched.
    initialRoadPart->SetActive(!value);
    GaragePrefab->SetActive(value);
    // In another light, and the garage shows things of its own.
    Renderer::PrewarmShown();
}
