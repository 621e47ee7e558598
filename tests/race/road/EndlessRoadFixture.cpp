/*
 * Builds a small road scene for tests: controllers first, then the road object, then a plain road
 * laid from the selected city's list. Once constructed, a test can swap the parts, add cars, start
 * the stage and move the cars by hand.
 */
#include "race/road/EndlessRoadFixture.h"

#include "data/stages/CityScriptableObject.h"
#include "menu/hub/RaceView.h"
#include "race/setup/Racer.h"

EndlessRoadFixture::EndlessRoadFixture()
    : game(Object::Create("GameController")->AddComponent<GameController>()),
      stage(Object::Create("StageController")->AddComponent<StageController>())
{
    game->SetEnabled(false);
    stage->SetEnabled(false);
    Instantiate("Game/Road");
    // The instance lookups rely on the road object instantiated just above.
    road = RoadController::Instance();
    route = road->waypointCircuit;
    traffic = DummyTraficController::Instance();
    UseCity({"Road/Plain"});
}

void EndlessRoadFixture::UseCity(const std::vector<std::string>& parts)
{
    // Bound by reference, so the selected city's own list changes, and it must do so before the
    // road is rebuilt.
    auto& prefabs = RaceView::GetCurrentSelectedCity()->cityRoadParts;
    prefabs.clear();
    for (const std::string& path : parts)
        prefabs.push_back(Prefab<>::Load(path));
    road->CreateInitialRoadPath();
    RunFrames(1);
}

Ref<CarController> EndlessRoadFixture::AddCar(const TestCarSetup& setup, std::shared_ptr<Racer> racer)
{
    const Ref<CarController> car = AddTestCar(*game, setup);
    // A car without a given racer gets a fresh one as its key, so cars never overwrite each
    // other's entry.
    game->m_CarDictionary[racer ? racer : std::make_shared<Racer>()] = car;
    GameController::RaceEntity = std::make_shared<RaceEntity>();
    return car;
}

void EndlessRoadFixture::StartStage()
{
    road->Init();
    stage->StageStarted = true;
    traffic->checkPlayerDistanceTraficCars = true;
    DummyTraficController::stopTrafic = 1;
}

void EndlessRoadFixture::PutAt(const Ref<CarController>& car, float z)
{
    car->GetObject()->SetPosition({car->Position().x, 0, z});
    // Refreshed at once, so a test sees the effect of the move without running a frame.
    car->PositioningCar()->UpdateProgress();
}
