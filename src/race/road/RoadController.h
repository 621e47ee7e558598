#pragma once

#include "engine/scene/Template.h"

class RoadPart;
class WaypointCircuit;

/// Lays the endless road from a pool of the current city's parts: one more in front whenever a car nears the far end,
/// while those far behind every car go back to the pool.
class RoadController : public Component {
    COMPONENT(RoadController, Component)

public:
    using Parts = std::vector<Ref<RoadPart>>;

    /// A part whose origin lies further than this behind the last car is recycled.
    static constexpr float KeptBehind = 200;

    /// Empty in a scene without the endless road.
    static Ref<RoadController> Instance();
    /// The current city's templates; at least one is ordinary.
    static std::vector<Prefab<RoadPart>> roadPartPrefabs();

    /// Builds the pool afresh and lays the start, which is all that the hub shows.
    void CreateInitialRoadPath();
    /// Makes the start live for a race, and lays the first parts ahead of it.
    void Init();
    void StartRoadGeneration();
    void SpawnRoad();
    /// Returns the live road to the pool. The parts stay where they are until they are reused.
    void ResetRoad();
    /// Swaps the start of the road for the garage, and the light with it.
    void ToggleGarageEnvironment(bool value);
    const Object& Garage() const { return *GaragePrefab; }
    void HandleCityChanged() { CreateInitialRoadPath(); }

    /// True while the road is live. Once a stage is over no more is laid or recycled, and cars take no damage.
    inline static bool destroyRoad = false;
    /// With the z of each recycled part.
    inline static Event<float> OnRoadDeleted;
    Event<Ref<RoadPart>> OnNewRoadPathCreated;

    /// The live road, from rear to front.
    Parts allRoadParts;
    Parts pooledRoads;
    Ref<WaypointCircuit> waypointCircuit;
    bool initiliazed = false;

private:
    void OnStart() override;
    void OnFrame() override;

    void FillPolledRoad();
    Ref<RoadPart> ChoosePartAfter(const RoadPart& front);
    Ref<RoadPart> GetElementFromPoll(bool ordinary);
    Ref<RoadPart> GetElementFromPoll(const std::string& setId, const Prefab<RoadPart>& fallback);
    Ref<RoadPart> TakeFromPool(Parts::iterator part);
    void MakeLive(const Ref<RoadPart>& part);
    void HandleNeedMoreRoad() { partRequested = true; }
    void HandleRoadState();
    void HandleRoadPathDestroyed(Ref<RoadPart> roadPart);

    Ref<Object> GaragePrefab;
    int defaultAmountFirstSpawn = 3;

    /// The two fixed parts behind the start.
    Parts firstTwoRoadPrefabs;
    Ref<RoadPart> initialRoadPart;
    /// However often cars ask, one part is laid a frame.
    bool partRequested = false;
    /// Pieces still to lay in the special run, counting the ordinary one that closes it.
    int specifAmount = 0;
    /// Ordinary pieces since the last run.
    int spawnedNormal = 0;
};
