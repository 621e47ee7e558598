/*
 * Checks where a league race lays its gems, who can take them and how they return on the next lap,
 * and separately how many laps an elimination race runs. The gem test starts a two-lap race
 * through the fixture, inspects the layout before the start, moves two gems onto cars and then
 * waits for the player's second lap.
 */
#include "race/league/LeagueGems.h"
#include "core/profile/PlayerProfile.h"
#include "engine/scene/Scenes.h"
#include "race/coins/CoinItem.h"
#include "race/entity/CarStatistic.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/league/LeagueRaceStart.h"
#include "race/road/WaypointCircuit.h"
#include "race_ui/league/LeagueRaceFixture.h"
#include "vehicles/physics/CarController.h"

#include <cmath>

namespace {

class LeagueGemsOnTheRoad : public LeagueRaceFixture {};

TEST_F(LeagueGemsOnTheRoad, LieInShortRowsOnLanesWithinTheLapAndGoOnlyToThePlayer)
{
    // A count left over from an earlier run, which the start has to clear.
    PlayerProfile::SetGemCurrentRace(7);
    Start({.laps = 2});
    const auto gems = Scenes::Find<LeagueGems>();
    ASSERT_TRUE(gems);
    // A new run counts its gems from none.
    EXPECT_EQ(PlayerProfile::GemCurrentRace(), 0);
    ASSERT_EQ(gems->Left(), LeagueGems::RowsPerLap * LeagueGems::GemsPerRow);
    for (const Ref<CoinItem>& gem : gems->gems) {
        const Vec3 at = gem->Position();
        // Turns x into a lane number, with the sign reversed because lanes count up towards
        // negative x. It must be whole and lie between -2 and 2.
        const float lane = -at.x / WaypointCircuit::laneDistance;
        EXPECT_NEAR(lane, std::round(lane), 1e-3f);
        EXPECT_LE(std::abs(lane), 2.0f);
        EXPECT_GT(at.z, 0);
        EXPECT_LT(at.z, LapLength);
    }

    RunUntilGo();
    const Ref<CarController> player = GameController::PlayerCar();
    const Ref<CarController> rival = GameController::Instance()->m_AllCars.at(1);
    // One gem is put on the player and one on a rival, so the same frames show that only the
    // player's is taken.
    gems->gems[0]->GetObject()->SetPosition(player->Position() + Vec3{0, 1, 0});
    gems->gems[1]->GetObject()->SetPosition(rival->Position() + Vec3{0, 1, 0});
    RunFrames(3);
    EXPECT_EQ(PlayerProfile::GemCurrentRace(), 1);
    // A taken gem is switched off, not destroyed, so the same object can be laid out again for the
    // next lap.
    EXPECT_FALSE(gems->gems[0]->GetObject()->IsActiveSelf());
    EXPECT_TRUE(gems->gems[1]->GetObject()->IsActiveSelf());

    // The player's second lap has its own.
    ASSERT_TRUE(RunUntil([] { return GameController::RaceEntity->PlayerStatistics->CurrentLap() == 2; }, 60));
    // Gives the gems a frame to move after the lap count changes.
    RunFrames(1);
    for (const Ref<CoinItem>& gem : gems->gems) {
        EXPECT_TRUE(gem->GetObject()->IsActiveSelf());
        EXPECT_GT(gem->Position().z, LapLength);
    }
}

TEST(LeagueBossRace, RunsALapForEveryCarItDrops)
{
    struct Case {
        int trackLaps;
        size_t racers;
        int laps;
    };
    // One lap for each car but the winner, at most 5, and never fewer than the track's own laps: 6
    // racers give 5, 9 also give 5, and a track of 6 laps keeps its 6. A lone racer still runs 1.
    for (const Case& race : {Case{1, 6, 5}, Case{1, 4, 3}, Case{6, 6, 6}, Case{1, 9, 5}, Case{1, 1, 1}})
        EXPECT_EQ(LeagueRaceStart::EliminationLaps(race.trackLaps, race.racers), race.laps)
            << race.trackLaps << " laps, " << race.racers << " racers";
}

} // namespace
