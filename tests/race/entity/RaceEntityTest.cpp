/*
 * Checks how the race's records follow their cars: ranking, boss flags, lookup by car, finish
 * times and the finish trigger. Cars added through the fixture get their records in
 * GameController::RaceEntity, and the tests move cars or raise events and then read those records.
 * One separate test covers the roll of a drifting car's body.
 */
#include "data/content/BossScriptableObject.h"
#include "race/entity/BodyTilt.h"
#include "race/road/EndlessRoadFixture.h"
#include "race/setup/Racer.h"

namespace {

using RaceRecords = EndlessRoadFixture;

TEST_F(RaceRecords, APassSortsTheRecordsStablyAndIsAnnouncedOnce)
{
    // Two cars tie at 10 and the last leads at 30. The growing car count gives each its own lane.
    for (const float z : {10, 10, 30})
        AddCar({.lane = int(game->m_AllCars.size()), .z = z});
    RaceEntity& race = *GameController::RaceEntity;
    // A copy of the starting order, since the pass sorts CarsStatistics itself.
    const auto start = race.CarsStatistics;
    std::vector<int> places;
    int changes = 0;
    for (const auto& record : start)
        record->OnNewRating.Add(game, [&](int place) { places.push_back(place); });
    game->RatingOfPlayersChanged.Add(game, [&] { ++changes; });

    game->FixedUpdateAction.SafeInvoke();
    // The second pass finds the order unchanged and must announce nothing, so three places and one
    // change remain the totals.
    game->FixedUpdateAction.SafeInvoke();

    // The car at 30 moves to the front, and the two at 10 keep their order as the sort is stable.
    EXPECT_EQ(race.CarsStatistics, (RaceEntity::Records{start[2], start[0], start[1]}));
    EXPECT_EQ(places, (std::vector{1, 2, 3}));
    EXPECT_EQ(changes, 1);
}

TEST_F(RaceRecords, ABossIsKnownByItsOwnRacerWithOrWithoutBossData)
{
    const auto queueing = std::make_shared<BossScriptableObject>();
    queueing->useQueue = true;
    AddCar();
    AddCar({.lane = 1}, std::make_shared<Racer>(Racer{.isBossRacer = true, .bossScriptableObject = queueing}));
    // Without boss data the car still counts as a boss, but useQueue stays false.
    AddCar({.lane = 2}, std::make_shared<Racer>(Racer{.isBossRacer = true}));

    const auto& records = GameController::RaceEntity->CarsStatistics;
    EXPECT_FALSE(records[0]->isBossCar);
    EXPECT_TRUE(records[1]->isBossCar && records[1]->useQueue);
    EXPECT_TRUE(records[2]->isBossCar && !records[2]->useQueue);
}

TEST_F(RaceRecords, ACarsRecordAndRacerAreFoundByItsCarAndAWreckLeavesNoneForAnEmptyHandle)
{
    const Ref<CarController> player = AddCar();
    const Ref<CarController> wreck = AddCar({.lane = 1});
    const RaceEntity& race = *GameController::RaceEntity;
    EXPECT_EQ(race.RecordOf(player), race.PlayerStatistics);
    EXPECT_EQ(race.RecordOf(wreck), race.CarsStatistics.at(1));

    DestroyNow(wreck->GetObject());
    // The wreck's record now holds a car handle that is empty too, so a plain comparison with
    // nullptr could wrongly find it.
    EXPECT_EQ(race.RecordOf(nullptr), nullptr);
    EXPECT_EQ(race.RecordOf(wreck), nullptr);
    EXPECT_EQ(RaceEntity::RacerOf(nullptr), nullptr);
}

TEST_F(RaceRecords, AReplacedRecordHearsNothingMoreWhileItsSuccessorEstimatesTheFinish)
{
    const auto tracker = AddCar({.z = 50})->PositioningCar();
    // Holding the old record keeps it alive after the swap, so it would still hear the tracker if
    // it remained subscribed.
    const auto old = GameController::RaceEntity->PlayerStatistics;
    GameController::RaceEntity = std::make_shared<RaceEntity>();
    const auto current = GameController::RaceEntity->PlayerStatistics;
    old->SetRaceTime(60);
    current->SetRaceTime(60);
    route->Length = 200;

    tracker->ForceFinish();
    // A second forced finish must not change the time again: the two calls together add 45 to the
    // 60 on the clock.
    tracker->ForceFinish();

    EXPECT_EQ(old->TotalRaceTime, 60);
    EXPECT_FLOAT_EQ(current->TotalRaceTime, 105);
}

TEST_F(RaceRecords, ACarAcrossTheLineKeepsNoGapFromItsLastFrameOnTheTrack)
{
    // Behind by a little on the frame before the line, first across it: the result books its own clock.
    const auto tracker = AddCar({.z = 50})->PositioningCar();
    const auto record = GameController::RaceEntity->PlayerStatistics;
    // A gap left over from the last ranking, which would otherwise be added to a time that is
    // already exact.
    record->estimatedExtraFinishTime = 0.4f;

    tracker->FinishRace();

    EXPECT_EQ(record->estimatedExtraFinishTime, 0);
}

TEST_F(RaceRecords, TheFinishTriggerCountsOnlyNearTheEndOfTheRoute)
{
    StartStage();
    RoadController::destroyRoad = false;
    const auto tracker = AddCar({.driving = false})->PositioningCar();
    int ends = 0;
    game->OnEndGameAction.Add(game, [&] { ++ends; });

    // The expected count is cumulative: 50 short is ignored, 49 short ends the race, and a trigger
    // on the line must not end it again.
    for (const auto& [shortBy, expected] : {std::pair{50.0f, 0}, {49, 1}, {0, 1}}) {
        tracker->SetSafeProgressDistance(route->Length - shortBy, false);
        tracker->HandleFinishTriggered();
        EXPECT_EQ(ends, expected) << shortBy;
    }
}

TEST(BodyRoll, FollowsTheDriftAngleAndTheSpeed)
{
    // Uses the default settings, so changing a default in BodyTilt changes the rolls expected
    // here.
    const BodyTilt tilt;
    EXPECT_FLOAT_EQ(tilt.RollFor(20, 1, 30), -2);
    EXPECT_FLOAT_EQ(tilt.RollFor(80, 1, 120), -10);
    EXPECT_FLOAT_EQ(tilt.RollFor(170, -1, 60), -4);
    // A direction of 0 gives no roll, whatever the angle.
    EXPECT_FLOAT_EQ(tilt.RollFor(45, 0, 2), 0);
}

} // namespace
