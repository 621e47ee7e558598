#pragma once

#include "race/entity/PositioningCar.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/road/RoadController.h"
#include "race/road/RoadPart.h"
#include "race/road/WaypointCircuit.h"
#include "race/stage/StageController.h"
#include "race/traffic/DummyTraficController.h"
#include "support/Harness.h"
#include "support/TestRoad.h"

struct Racer;

/// The game's own road, traffic and coins in a city of plain parts, under race and stage controllers that do nothing
/// by themselves.
class EndlessRoadFixture : public testing::Test {
protected:
    EndlessRoadFixture();

    /// Rebuilds the road from these templates.
    void UseCity(const std::vector<std::string>& parts);
    /// The first is the player's. Records are made anew for all.
    Ref<CarController> AddCar(const TestCarSetup& setup = {}, std::shared_ptr<Racer> racer = nullptr);
    /// Lays the first parts and lets stage and traffic run.
    void StartStage();
    static void PutAt(const Ref<CarController>& car, float z);

    Ref<GameController> game;
    Ref<StageController> stage;
    Ref<RoadController> road;
    Ref<WaypointCircuit> route;
    Ref<DummyTraficController> traffic;
};
