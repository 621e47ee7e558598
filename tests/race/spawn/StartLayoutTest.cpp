/*
 * Tests what stands on the grid before a race and how a wrecked boss leaves it. The fixture marks
 * onboarding as completed and holds the spawn layout and the opponent spawner, both shared
 * instances, on which the tests work directly. Spawn fills the spawner's list, runs it and returns
 * the positions of the cars it made, which are compared with the layout's spawn points.
 */
#include "core/profile/PlayerProfile.h"
#include "core/profile/ZorvathsProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "missions/stage/ZorvathBossRaceMission.h"
#include "missions/stage/ZorvathRageMission.h"
#include "race/road/EndlessRoadFixture.h"
#include "race/setup/Racer.h"
#include "race/spawn/OpponentSpawnController.h"
#include "race/spawn/SpawnPoint.h"

namespace {

class StartLayout : public EndlessRoadFixture {
protected:
    StartLayout() { ZorvathsProfile::SetIsOnboardingCompleted(true); }

    static std::shared_ptr<Racer> MakeRacer(bool boss = false)
    {
        const auto& preset = GameData::AllAvailableCars().at(0);
        auto racer = std::make_shared<Racer>();
        racer->racerCar = {.racerCarId = preset->m_CarId, .carConfig = &preset->GetCarConfig(), .carLevel = 1};
        racer->isBossRacer = boss;
        return racer;
    }

    /// Where each of them is put.
    std::vector<Vec3> Spawn(int opponents, std::shared_ptr<ZorvathMissionData> mission = nullptr)
    {
        stage->stageInfo.missionData = {mission};
        spawner->opponentInfos.clear();
        for (int i = 0; i < opponents; ++i)
            spawner->opponentInfos.push_back(MakeRacer());
        spawner->SpawnRacer();
        std::vector<Vec3> places;
        // Taking the list out of the game leaves it empty, so a second Spawn in the same test
        // returns its own cars and not those of the first.
        for (const Ref<CarController>& car : std::exchange(game->m_AllCars, {})) {
            places.push_back(car->Position());
            EXPECT_FLOAT_EQ(car->Position().x, LaneX(car->DriftAIControlComponent->assignedLaneType()));
        }
        return places;
    }

    Vec3 PointOf(size_t opponent) const { return layout->opponentsSpawnPoints[opponent]->Position(); }

    Ref<SpawnPoint> layout = SpawnPoint::Instance();
    Ref<OpponentSpawnController> spawner = OpponentSpawnController::Instance();
};

TEST_F(StartLayout, ANewPlayerGetsTheFirstCarAndOnlyOwnedCarsAreUsable)
{
    const std::string first = GameData::AllAvailableCars().at(0)->m_CarId;
    const std::string unowned = GameData::AllAvailableCars().at(5)->m_CarId;
    // This is neither of the ids above, so the last check passes only if the first car's id has
    // replaced it in between.
    SpawnPoint::SetLastUsableCar("sold");

    EXPECT_EQ(SpawnPoint::currentSelectedCarId(), first);
    EXPECT_EQ(PlayerProfile::GetPlayerCarData(first)->carCollectedAmount, 1);

    SpawnPoint::SetCurrentSelectedCarId(unowned);
    EXPECT_EQ(SpawnPoint::currentSelectedCarId(), unowned);
    EXPECT_EQ(SpawnPoint::LastUsableCar(), first);
}

TEST_F(StartLayout, EachNewCarReplacesTheLastAndComesToRestOnThePlayersPoint)
{
    for (const char* direction : {"", "left", "right", "menuspawn"}) {
        SCOPED_TRACE(direction);
        // This reference does not keep the car alive: it tests false once the car has been
        // destroyed.
        const Ref<Object> previous = layout->spawnedCar;
        layout->SpawnCar(direction);
        RunSeconds(2);
        EXPECT_FALSE(previous);
        EXPECT_LT(glm::distance(layout->spawnedCar->Position(), layout->playerSpawnPoint->Position()), 0.2f);
    }
}

TEST_F(StartLayout, TheMissionDecidesWhereOpponentsStart)
{
    // Seven opponents are asked for, but five points get a car. A lone boss takes the fourth
    // point, and in the rage mission the second of three opponents takes the player's point.
    EXPECT_EQ(Spawn(7), (std::vector{PointOf(0), PointOf(1), PointOf(2), PointOf(3), PointOf(4)}));
    EXPECT_EQ(Spawn(1, std::make_shared<ZorvathBossRaceMission>()), std::vector{PointOf(3)});
    EXPECT_EQ(Spawn(3, std::make_shared<ZorvathRageMission>()),
              (std::vector{PointOf(0), layout->playerSpawnPoint->Position(), PointOf(2)}));
}

TEST_F(StartLayout, AWreckedBossLeavesAtOnceAndIsReportedLaterUnlessTheStageIsOver)
{
    int reports = 0;
    OpponentSpawnController::OnBossRacerDead.Add(spawner, [&] { ++reports; });
    const auto player = AddCar({.driving = false});
    const auto wreckBoss = [&] {
        const auto boss = AddCar({.lane = 1, .opponent = true, .driving = false}, MakeRacer(true));
        spawner->HandleOpponentHealtFinished(boss);
        return boss;
    };

    auto boss = wreckBoss();
    // The boss is gone from the car list, the dictionary and the statistics at once, though its
    // object still exists.
    EXPECT_EQ(game->m_AllCars, std::vector{player});
    EXPECT_EQ(game->m_CarDictionary.size(), 1u);
    EXPECT_EQ(GameController::RaceEntity->CarsStatistics.size(), 1u);
    // Checking at 2.9 and again at 3.1 seconds pins both the removal and the report between the
    // two.
    RunSeconds(2.9f);
    EXPECT_TRUE(boss && reports == 0);
    RunSeconds(0.2f);
    EXPECT_TRUE(!boss && reports == 1);

    boss = wreckBoss();
    spawner->ClearWrecks();
    RunFrames(1);
    EXPECT_FALSE(boss);
    // Four seconds outlast that delay, so a count still at one shows that clearing the wrecks also
    // cancelled the second report.
    RunSeconds(4);
    EXPECT_EQ(reports, 1);
}

} // namespace
