/*
 * Tests the traffic from its layout on new road parts to its movement, culling, wrecking and
 * reuse. Cars pass between two lists of the traffic controller: dummyCars holds those on the road,
 * and dummyCarsQueue those waiting to be used. Some tests put one known car in the queue so that
 * the next spawn has to take it. Traffic stands still until StartStage.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "race/road/EndlessRoadFixture.h"
#include "race/traffic/DummyCar.h"
#include "race/traffic/Effectables.h"

namespace {

class Traffic : public EndlessRoadFixture {
protected:
    using Places = std::vector<std::pair<int, float>>;

    /// Every lane of every row gets a car on a part from z 0 to 100.
    Places FillPart(float spacing, TraficState density = TraficState::High)
    {
        traffic->highRatio = 99;
        traffic->currentTraficState = density;
        stage->stageInfo.missionInfo.slolomDistance = spacing;
        traffic->ResetTrafic();
        traffic->HandleNewRoadGenerated(Instantiate<RoadPart>("Road/Plain"));
        Places places;
        for (const Ref<DummyCar>& car : traffic->dummyCars) {
            EXPECT_FLOAT_EQ(car->Position().x, LaneX(car->LaneType()));
            places.emplace_back(car->LaneType(), car->Position().z);
        }
        return places;
    }
};

TEST_F(Traffic, RowsAlternateAndLeaveAWayThrough)
{
    // Rows alternate between lanes -1, 1 and lanes -2, 0, 2, so a lane blocked in one row is open
    // in the next. The row due at 120 lies beyond this part and comes with the next, which begins
    // at 100.
    EXPECT_EQ(FillPart(40), (Places{{-1, 0}, {1, 0}, {-2, 40}, {0, 40}, {2, 40}, {-1, 80}, {1, 80}}));
    traffic->HandleNewRoadGenerated(Instantiate<RoadPart>("Road/Plain", {Vec3{0, 0, 100}, {}}));
    EXPECT_EQ(traffic->dummyCars.at(7)->Position().z, 120) << "rows go on from the farthest car";
    EXPECT_EQ(traffic->dummyCars.at(7)->LaneType(), -2);

    // A spacing of 5 is raised to 20: the rows at 0, 20, 40, 60 and 80 hold 2 + 3 + 2 + 3 + 2 = 12
    // cars.
    EXPECT_EQ(FillPart(5).size(), 12u) << "rows are at least 20 apart";
    EXPECT_EQ(FillPart(40, TraficState::NoTrafic), Places{});
}

TEST_F(Traffic, WaitsForTheStartThenKeepsItsLaneAndIsCulledBehindThePlayer)
{
    road->Init();
    const auto car = traffic->SpawnDummyCarOnRoad(100, 2);
    RunSeconds(1);
    EXPECT_EQ(car->Position().z, 100);

    StartStage();
    RunSeconds(2);
    EXPECT_LT(glm::distance(car->Position(), Vec3{LaneX(2), 0, 100 + 2 * traffic->speedOfDummyCar}), 0.1f);

    DummyTraficController::stopTrafic = 0;
    const auto nearer = traffic->SpawnDummyCarOnRoad(car->Position().z + 2, -2);
    // The player is put 51 m past one car and 49 m past the other, and only the farther one is
    // culled.
    AddCar({.z = car->Position().z + 51, .driving = false});
    RunFrames(60);
    EXPECT_EQ(traffic->dummyCars, std::vector{nearer});

    // This car has already left the road; disabling it again must not queue it twice.
    car->WillDisabled();
    RoadController::OnRoadDeleted.SafeInvoke(1000);
    EXPECT_TRUE(traffic->dummyCars.empty());
    EXPECT_EQ(std::ranges::count(traffic->dummyCarsQueue, car), 1);
}

TEST_F(Traffic, AKilledCarStopsBlockingIsParkedAndComesBackWhole)
{
    StartStage();
    const auto racer = AddCar({.driving = false})->GetComponent<Collider>();
    const auto car = traffic->SpawnDummyCarOnRoad(100, 0);

    car->GetComponent<Effectables>()->EffectedBooster();
    RunSeconds(1.4f);
    car->Killed();
    // The wreck still blocks at the moment of the kill, lets racers through 0.2 seconds later, and
    // blocks again once it is parked, ready for reuse.
    EXPECT_FALSE(Physics::IsCollisionIgnored(*car->BoxCollider, *racer));
    RunSeconds(0.2f);
    EXPECT_TRUE(Physics::IsCollisionIgnored(*car->BoxCollider, *racer));
    RunSeconds(1.5f);
    ASSERT_EQ(car->State(), DummyCarState::DummyNothing);
    EXPECT_FALSE(Physics::IsCollisionIgnored(*car->BoxCollider, *racer));

    traffic->dummyCarsQueue = {car};
    traffic->SpawnDummyCarOnRoad(200, 1);
    RunSeconds(1);
    EXPECT_FALSE(car->IsKilled());
    EXPECT_LT(glm::distance(car->Position(), Vec3{LaneX(1), 0, 200 + traffic->speedOfDummyCar}), 0.1f);
}

TEST_F(Traffic, AHitCostsSpeedThrowsTheCarAsideAndTheRaceGoesOn)
{
    struct Case {
        std::string kind;
        int lane;
        float speed;
    };
    for (const Case& hit :
         std::vector<Case>{{"Saloon", 0, 180}, {"Van", 1, 120}, {"Bus", 2, 180}, {"Lorry", -2, 260}}) {
        SCOPED_TRACE(hit.kind);
        StartStage();
        const auto player = AddCar({.lane = hit.lane, .speed = hit.speed});
        traffic->dummyCarsQueue = {Instantiate<DummyCar>("Traffic/" + hit.kind)};
        const auto car = traffic->SpawnDummyCarOnRoad(25, hit.lane);

        float before = 0;
        // When the loop ends, before holds the speed from one frame ahead of the kill, without the
        // loss from the hit.
        for (int frame = 0; frame < 300 && !car->IsKilled(); ++frame) {
            before = player->SpeedInKPH();
            RunFrames(1);
        }
        ASSERT_TRUE(car->IsKilled());
        EXPECT_TRUE(car->GetComponent<AudioSource>()->IsPlaying());
        RunSeconds(0.2f);
        // From 180, for example, the player must drop below 171 but stay above 117.
        EXPECT_LT(player->SpeedInKPH(), before * 0.95f);
        EXPECT_GT(player->SpeedInKPH(), before * 0.65f);
        RunSeconds(0.6f);
        EXPECT_GT(std::abs(car->Position().x - LaneX(hit.lane)), 3);
        RunSeconds(2);
        EXPECT_NEAR(player->Position().x, LaneX(hit.lane), 0.5f);
        EXPECT_GT(player->SpeedInKPH(), before * 0.65f);

        traffic->ResetTrafic();
        DestroyNow(player->GetObject());
        // The list is cleared as well, so that the next case does not meet the destroyed car in
        // it.
        game->m_AllCars.clear();
        road->CreateInitialRoadPath();
    }
}

TEST_F(Traffic, TheDensestStageMakesNoCarDuringTheRace)
{
    traffic->currentTraficState = TraficState::High;
    stage->stageInfo.missionInfo.slolomDistance = 45;
    // Counted before the race: a car made during it would push the sum of both lists above this
    // number.
    const size_t pool = traffic->dummyCarsQueue.size();
    StartStage();
    const auto player = AddCar({.speed = 200, .torque = 600});

    RunSeconds(60);

    EXPECT_GT(player->Position().z, 2000);
    EXPECT_EQ(traffic->dummyCars.size() + traffic->dummyCarsQueue.size(), pool);
}

} // namespace
