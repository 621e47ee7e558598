/*
 * Drives the endless road through its fixture and checks how parts are laid, requested, recycled
 * and cleaned up. Cars are placed by hand at chosen distances, so each threshold is met exactly
 * rather than by driving.
 */
#include "race/coins/CoinSpawner.h"
#include "race/road/EndlessRoadFixture.h"

#include <gmock/gmock.h>

namespace {

using EndlessRoad = EndlessRoadFixture;

// The part names itself as its successor, so a tunnel run can go on for as long as the road wants.
void WriteTunnel()
{
    WriteResource("Fixtures/Tunnel.xml",
                  R"(<Object use="Road/Part" length="60" special="true" run="tunnel" next="Fixtures/Tunnel"/>)");
}

TEST_F(EndlessRoad, SpecialRunsAlternateWithOrdinaryStretchesWithoutAGap)
{
    WriteTunnel();
    UseCity({"Road/Plain", "Fixtures/Tunnel"});
    road->Init();
    for (int i = 0; i < 40; ++i)
        road->SpawnRoad();

    std::string kinds;
    // The first part starts 20 behind the origin; from there each part must begin where the one
    // before it ended.
    float end = -20;
    for (const Ref<RoadPart>& part : road->allRoadParts) {
        kinds += part->isSpecificPiece ? 'S' : 'o';
        EXPECT_TRUE(part->GetObject()->IsActiveInHierarchy());
        EXPECT_FLOAT_EQ(part->FirstPoint().z, end);
        end = part->LastPoint().z;
    }
    // Init lays 4 parts and the loop adds 40.
    EXPECT_EQ(kinds.size(), 44u) << "nothing is recycled before the stage starts";
    EXPECT_THAT(kinds, testing::ContainsRegex("^o{7}S{3,4}o{7}S{3,4}o"));
    EXPECT_FLOAT_EQ(route->Length, end + 50);
}

TEST_F(EndlessRoad, CarsNearTheEndGetOnePartAFrameWhileTheRoadIsLive)
{
    StartStage();
    const auto car = AddCar({.driving = false});
    const float length = route->Length;

    PutAt(car, length - 400.1f);
    RunFrames(1);
    EXPECT_EQ(route->Length, length);

    PutAt(car, length - 400);
    // The move has already asked for road, and this asks again, yet only one part of 100 is added.
    // The car is then 500 from the end, so the later frames add nothing.
    route->NeedMoreRoad.SafeInvoke();
    RunFrames(3);
    EXPECT_EQ(route->Length, length + 100);

    RoadController::destroyRoad = false;
    PutAt(car, route->Length - 350);
    PutAt(car, route->Length - 300);
    RunFrames(1);
    EXPECT_EQ(route->Length, length + 100);
    // The first of the two moves was still recorded, the second was not.
    EXPECT_FLOAT_EQ(car->PositioningCar()->ResetDistance, route->Length - 350) << "the tracker freezes";
}

TEST_F(EndlessRoad, PartsAreRecycledOnlyWellBehindTheLastCar)
{
    StartStage();
    const auto player = AddCar({.driving = false});
    const auto last = AddCar({.lane = 1, .opponent = true, .driving = false});
    std::vector<float> recycled;
    RoadController::OnRoadDeleted.Add(road, [&](float z) { recycled.push_back(z); });

    PutAt(player, 370);
    PutAt(last, 280);
    road->SpawnRoad();

    // The first part ends at 80, which is 200 behind the last car at 280. The next ends at 180,
    // only 100 behind it, and stays.
    EXPECT_EQ(recycled, std::vector<float>{-20});
    EXPECT_EQ(road->allRoadParts.front()->Position().z, 80);
}

TEST_F(EndlessRoad, StagesSetUpAgainLeaveNothingBehind)
{
    WriteTunnel();
    UseCity({"Road/Plain", "Fixtures/Tunnel"});
    const auto car = AddCar({.driving = false});
    stage->stageInfo.missionInfo.slolomDistance = 60;
    traffic->currentTraficState = TraficState::Medium;
    const auto runStage = [&] {
        // The car still stands at 1450 from the run before, so it goes back before the new road is
        // laid.
        PutAt(car, 0);
        StartStage();
        CoinSpawner::Instance()->Init();
        for (float z = 0; z < 1500; z += 50) {
            PutAt(car, z);
            RunFrames(1);
        }
        CoinSpawner::Instance()->Dispose();
        traffic->ResetTrafic();
        road->ResetRoad();
        road->CreateInitialRoadPath();
        RunFrames(1);
    };
    car->GetComponent<Collider>()->SetEnabled(false);

    // The first run sets the baseline, so whatever is kept for reuse between stages is counted
    // once and later runs must add nothing to it.
    runStage();
    const int objects = Object::LiveCount();
    for (int i = 0; i < 20; ++i)
        runStage();

    EXPECT_EQ(Object::LiveCount(), objects);
    // Twenty-one stages have been started, and still a single listener may remain, or one request
    // would lay several parts.
    EXPECT_EQ(route->NeedMoreRoad.Count(), 1);
}

} // namespace
