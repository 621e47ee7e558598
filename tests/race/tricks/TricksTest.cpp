/*
 * Drives the player past one traffic car and checks which tricks are counted, then ends the stage
 * to see them paid. The cases vary the car's lane, its speed and the gap at which the player
 * changes lane.
 */
#include "playtest/Hand.h"
#include "race/stage/CoinCollector.h"
#include "race/traffic/DummyCar.h"
#include "race/traffic/DummyTraficController.h"
#include "support/StageGame.h"
#include "vehicles/physics/CarController.h"

namespace {

struct TrickCase {
    const char* name;
    /// The player changes from lane 0 to lane 1.
    int trafficLane;
    /// From the player's middle to the traffic car's, when the key is pressed.
    float ahead;
    int nearMisses;
    int overtakes;
    float trafficSpeed = 35;
};

class Tricks : public testing::TestWithParam<TrickCase> {};

TEST_P(Tricks, AreCountedOnceAndPaidOnlyAtTheEnd)
{
    const TrickCase& trick = GetParam();
    StageGame game;
    game.StartStage(EmptyStage());
    // Until its first lane change the overtake detector looks ahead all the time.
    Hand::PressKey(Key::Left);
    RunSeconds(2);
    // Left leads to lane 1 and Right back to lane 0, where the trial has to begin.
    Hand::PressKey(Key::Right);
    RunSeconds(10);

    DummyTraficController::Instance()->speedOfDummyCar = trick.trafficSpeed;
    // 80 m is more than the largest gap in the cases, 60, so the wait below starts from farther
    // away.
    const Ref<DummyCar> car =
        DummyTraficController::Instance()->SpawnDummyCarOnRoad(game.Player().Position().z + 80, trick.trafficLane);
    ASSERT_TRUE(RunUntil([&] { return car->Position().z - game.Player().Position().z < trick.ahead; }));
    Hand::PressKey(Key::Left);
    RunSeconds(4);

    const auto coins = CoinCollector::Instance();
    EXPECT_EQ(coins->nearMissCoin, 5 * trick.nearMisses);
    EXPECT_EQ(coins->overtakeCoin, 5 * trick.overtakes);
    EXPECT_EQ(CoinCollector::Coin(), 0);
    game.EndStage(true);
    game.Tap("ContinueStatistics");
    EXPECT_EQ(CoinCollector::Coin(), 300 + 5 * (trick.nearMisses + trick.overtakes));
}

// At 14 the late swerve is both a near miss and an overtake, which pays 300 + 5 * 2 = 310. A gap
// of -4 means that the player's middle is already 4 m past the car's.
INSTANTIATE_TEST_SUITE_P(, Tricks,
                         testing::Values(TrickCase{"SwervingLate", 0, 14, 1, 1},
                                         TrickCase{"PullingOutInGoodTime", 0, 32, 0, 1},
                                         TrickCase{"PullingOutFarBehind", 0, 60, 0, 0},
                                         TrickCase{"CuttingIn", 1, -4, 1, 0},
                                         TrickCase{"CrashingIntoIt", 0, 9, 0, 0, 15}),
                         [](const auto& info) { return info.param.name; });

} // namespace
