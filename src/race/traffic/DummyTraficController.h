#pragma once

#include "data/stages/MissionInfo.h"
#include "engine/scene/Template.h"

#include <deque>

class DummyCar;
class RoadPart;

/// Lays rows of traffic on each new road part, and keeps the pool of traffic cars. The rows take turns between the odd
/// and the even lanes, so none can close the road.
class DummyTraficController : public Component {
    COMPONENT(DummyTraficController, Component)

public:
    /// A car further than this behind the player is taken off the road.
    static constexpr float KeptBehind = 50;

    /// Empty in a scene without traffic.
    static Ref<DummyTraficController> Instance();

    /// Returns every car to the pool, and starts the rows afresh.
    void ResetTrafic();
    void HandleNewRoadGenerated(Ref<RoadPart> roadPart);
    Ref<DummyCar> SpawnDummyCarOnRoad(float distance, int lane);

    /// The speed factor of all traffic: 0 holds it, 1 lets it drive.
    inline static float stopTrafic = 0;

    TraficState currentTraficState = TraficState::NoTrafic;
    /// Turns on the culling behind the player.
    bool checkPlayerDistanceTraficCars = false;
    /// Metres a second.
    float speedOfDummyCar = 0;
    /// The chance that a lane of a row gets a car, in percent less one.
    int lowRatio = 0;
    int mediumRatio = 0;
    int highRatio = 0;

    /// On the road.
    std::vector<Ref<DummyCar>> dummyCars;
    /// The pool.
    std::deque<Ref<DummyCar>> dummyCarsQueue;

private:
    struct Place {
        int lane;
        float distance;
    };

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    std::vector<Place> GetSpawnPointProgressAndLaneDistance(const RoadPart& roadPart);
    bool Create() const;
    Ref<DummyCar> GetDummyCar();
    void Adopt(const Ref<DummyCar>& dummyCar);
    void HandleDisabledCar(Ref<DummyCar> dummyCar);

    /// Cars of the scene that fill the pool, so that a race need make none.
    std::vector<Ref<DummyCar>> beforePolled;
    /// For when the pool runs dry. The last two are never used.
    std::vector<Prefab<DummyCar>> dummyCarPrefabs;

    int nextSpawnIndexCar = 0;
    /// Metres between rows.
    float slolomDistance = 0;
    /// Whether the next row is one of three cars.
    bool tek = false;
    bool notFirstRoad = false;
};
