#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/events/EventData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/TrackPreset.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "menu/loading/LoadingScreenUI.h"
#include "race/entity/PositioningCar.h"
#include "race/entity/PositioningSystem.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/flow/LeagueRaceEvents.h"
#include "race/league/LeagueRaceStart.h"
#include "race/road/WaypointCircuit.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race/setup/WorldLoading.h"
#include "race/spawn/SpawnPoint.h"
#include "support/Harness.h"
#include "support/LeagueHandOver.h"
#include "vehicles/health/CarHealth.h"
#include "vehicles/physics/CarController.h"

#include <gmock/gmock.h>

using testing::ElementsAreArray;
using testing::TestWithParam;
using testing::Values;

namespace {

/// Short laps, so that a whole race takes a few seconds of the test's time.
constexpr float TestLapLength = 900;

struct LeagueRace {
    const char* leagueId;
    const char* trackName;
    int laps;
    RaceEventType kind;
};

/// As the league's set-up screen leaves the records when the player presses start.
void HandOver(const LeagueRace& race)
{
    HandOverLeagueRace(race.leagueId, race.trackName, race.laps, race.kind, TestLapLength);
}

/// Loads the race as the set-up does, and runs it until every car is through or out; wrecks an opponent on the way if
/// asked.
void RunRace(bool wreckOne)
{
    // A player who has met every booster and the rage before, so that no lesson stops the race.
    for (const auto& booster : GameData::AllAbilities())
        Preferences::SetInt("Instruction" + booster->AbilityId, 1);
    Preferences::SetInt("IsRageUsed", 1);
    // As the play-period manager hands the race over, without the menu that it closes.
    RaceInfo& race = *RaceSettings::selectedLootInfo;
    race.CurrentTrack = race.tracks.front();
    WorldLoading::SetRace(race);
    LoadingScreenUI::LoadScene(race.CurrentTrack.key->TrackSceneName, "RaceInterface");
    EXPECT_TRUE(RunUntil([] {
        const auto start = Scenes::Find<LeagueRaceStart>();
        return start && start->Released();
    }));
    if (wreckOne) {
        RunSeconds(5);
        GameController::Instance()->m_AllCars.at(1)->_carHealth->SetDamage(1000, nullptr);
    }

    GameController& game = *GameController::Instance();
    const auto over = [&] {
        if (!game.eliminatedCars.empty())
            return game.eliminatedCars.size() + 1 == game.m_AllCars.size() ||
                   std::ranges::count(game.eliminatedCars, GameController::RaceEntity->PlayerStatistics);
        return std::ranges::all_of(GameController::RaceEntity->CarsStatistics, &CarStatistic::IsFinished);
    };
    EXPECT_TRUE(RunUntil(over, 600));
}

class LeagueRaceKinds : public TestWithParam<LeagueRace> {};

TEST_P(LeagueRaceKinds, RunTheirLapsToTheEndWithEveryCarListed)
{
    const LeagueRace race = GetParam();
    const bool eliminates = race.kind == RaceEventType::BossLeague;
    // A boss race runs a lap for each car that it drops.
    const int laps = eliminates ? LeagueRaceStart::EliminationLaps(race.laps, 6) : race.laps;
    HandOver(race);
    // How many cars had finished at each elimination.
    std::vector<long> finishedAtEliminations;
    GameController::OpponentCarEliminated.Add([&](const GameController::Record&) {
        finishedAtEliminations.push_back(
            std::ranges::count_if(GameController::RaceEntity->CarsStatistics, &CarStatistic::IsFinished));
    });
    const bool wrecks = race.kind == RaceEventType::NormalLeague;
    RunRace(wrecks);

    const auto start = Scenes::Find<LeagueRaceStart>();
    GameController& game = *GameController::Instance();
    EXPECT_EQ(Scenes::ActiveName(), RaceSettings::selectedLootInfo->CurrentTrack.key->TrackSceneName);
    EXPECT_EQ(PositioningSystem::LapsCount, laps);
    EXPECT_EQ(WorldLoading::LapsCount(), laps);
    EXPECT_EQ(PositioningSystem::PositioningAndAiPath()->Length, TestLapLength);
    // Every line but the last has its lap arch; the finish arch stands over the last.
    std::vector<float> lines;
    for (const Ref<Object>& trigger : start->finishTriggers) {
        lines.push_back(trigger->Position().z);
        EXPECT_EQ(trigger->Find("Arch")->IsActiveSelf(), trigger != start->finishTriggers.back());
    }
    std::vector<float> expected;
    for (int lap = 1; lap <= laps; ++lap)
        expected.push_back(TestLapLength * float(lap) - 25);
    EXPECT_THAT(lines, ElementsAreArray(expected));
    EXPECT_EQ(start->finishArch->Position().z, TestLapLength * float(laps));
    EXPECT_TRUE(start->finishArch->IsActiveInHierarchy());

    // Nobody leaves the lists: the wrecked, the eliminated and the finished stay.
    EXPECT_EQ(game.m_AllCars.size(), 6u);
    EXPECT_EQ(game.CarDictionary().size(), 6u);
    EXPECT_EQ(GameController::RaceEntity->CarsStatistics.size(), 6u);
    EXPECT_EQ(game.m_AllCars.front(), game.m_PlayerCar);
    if (wrecks) {
        const Ref<CarController> wreck = game.m_AllCars.at(1);
        EXPECT_TRUE(wreck->PositioningCar()->IsFinished());
        EXPECT_TRUE(wreck->GetObject()->IsActiveSelf());
        EXPECT_LT(wreck->Position().z, TestLapLength * float(laps));
    }

    EXPECT_EQ(!game.eliminatedCars.empty(), eliminates);
    if (eliminates) {
        // The last car drops at each lap's end, before anyone is in, until the player drops or the leader's finish
        // sweeps away the rest.
        const auto lapDrops = std::ranges::count(finishedAtEliminations, 0);
        EXPECT_GE(lapDrops, 1);
        EXPECT_LE(lapDrops, laps - 1);
        EXPECT_TRUE(std::ranges::is_sorted(finishedAtEliminations));
    }
    if (!eliminates) {
        for (const auto& record : GameController::RaceEntity->CarsStatistics) {
            if (!wrecks || record->Car != game.m_AllCars.at(1))
                EXPECT_EQ(record->CurrentLap(), laps);
            EXPECT_GT(record->TotalRaceTime, 0);
        }
        EXPECT_TRUE(game.m_GameIsEnded);
    }
}

INSTANTIATE_TEST_SUITE_P(LeagueRaces, LeagueRaceKinds,
                         Values(LeagueRace{"league1", "Canal Run", 2, RaceEventType::NormalLeague},
                                LeagueRace{"boss2", "Arcade Loop", 1, RaceEventType::BossLeague},
                                LeagueRace{"eventStreet", "Drag Strip", 1, RaceEventType::StreetTypeEvent}));

TEST(LeagueRaceKind, FollowsTheSetUpsEventType)
{
    using enum RaceEventType;
    EXPECT_TRUE(std::dynamic_pointer_cast<NormalLeagueEvent>(LeagueRaceStart::RaceKind(NormalLeague)));
    EXPECT_TRUE(std::dynamic_pointer_cast<BossRaceEvent>(LeagueRaceStart::RaceKind(BossLeague)));
    for (const RaceEventType type : {RaceTypeEvent, DriftTypeEvent, OffroadTypeEvent, StreetTypeEvent})
        EXPECT_TRUE(std::dynamic_pointer_cast<CarTypeEvent>(LeagueRaceStart::RaceKind(type)));
}

} // namespace
