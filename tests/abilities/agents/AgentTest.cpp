/*
 * Tests when computer-driven cars fire boosters, start their rage and use launch boosts at
 * different hardness levels. The fixture puts a standing player 500 ahead of a standing rival, and
 * the tests hand the rival to the agent. Where outcomes vary, ranges are accepted instead of exact
 * values.
 */
#include "abilities/Arena.h"
#include "abilities/agents/OpponentAbilityAgent.h"
#include "engine/storage/Preferences.h"
#include "race/entity/PositioningCar.h"

namespace Id = BoosterId;

namespace {

enum Hardness { Silly, Easy, Normal, Master };

// Members are built in the order they are declared: the arena first, and the player before the
// rival, since the first car added becomes the player's.
class Agents : public testing::Test {
protected:
    void Drive(const Fighter& fighter, int hardness) { agents->SetOpponentAbilityAgent({fighter.car}, hardness); }

    Arena arena;
    Ref<OpponentAbilityAgent> agents = Object::Create("Agents")->AddComponent<OpponentAbilityAgent>();
    Fighter player = arena.Add(0, 500);
    Fighter rival = arena.Add(1, 0);
};

} // namespace

TEST_F(Agents, ThePausingOnesFireBlindlyAtTheirOwnPace)
{
    struct Case {
        Hardness hardness;
        float shortest;
        float longest;
        bool firesBothAtTimes;
    };
    int shots = 0;
    for (const char* id : {Id::Shield, Id::Turbo}) {
        const Ref<Booster> booster = rival.Give(id);
        // A cooldown of 1 second is far below the shortest pause of 5, so it is the agent's own
        // pause that gets measured.
        booster->coolDownTime = 1;
        booster->OnBoosterStartUsed.Add([&] { ++shots; });
    }
    for (const Case& test : {Case{Silly, 5, 29, false}, {Easy, 5, 9, false}, {Normal, 5, 6, true}}) {
        agents->Reset();
        Drive(rival, test.hardness);
        int most = 0;
        for (int round = 0; round < 6; ++round) {
            shots = 0;
            const float pause = SecondsWhile([&] { return shots == 0; });
            EXPECT_GE(pause, test.shortest) << test.hardness;
            EXPECT_LE(pause, test.longest + FewFrames) << test.hardness;
            // The wait ends as soon as a shot is seen, so a count of 2 means that both boosters
            // fired at the same moment.
            most = std::max(most, shots);
        }
        EXPECT_EQ(most, test.firesBothAtTimes ? 2 : 1) << test.hardness;
    }
}

TEST_F(Agents, AMasterFiresWhatWouldDoSomeGood)
{
    struct Case {
        const char* id;
        /// Where the player is, ahead of the rival in its lane.
        float uselessAt;
        std::optional<float> usefulAt;
    };
    // Some pairs lie close around a limit: turbo stays unused with the player 25 ahead and fires
    // at 28. Beam is given only a useless position.
    const Case cases[] = {{Id::Turbo, 25, 28},     {Id::Shield, 20.5f, 19.5f}, {Id::Sleep, 40, 12},
                          {Id::Wave, 40, -12},     {Id::Slick, 50, -50},       {Id::Sabotage, -50, 50},
                          {Id::Missile, 160, 140}, {Id::Beam, 10, {}}};
    Drive(rival, Master);
    for (const Case& test : cases) {
        // The booster is given once, when the lambda is made, so both positions try the same one.
        // The useless position has to come first, since a shot would spend it.
        const auto firesWithPlayerAt = [&, booster = rival.Give(test.id)](float z) {
            player.car->ResetPhysicsAndTransform({LaneX(1), 0, z}, {}, 0);
            player.car->PositioningCar()->SetSafeProgressDistance(z, true);
            RunFrames(2);
            return !booster->Usable;
        };
        EXPECT_FALSE(firesWithPlayerAt(test.uselessAt)) << test.id;
        if (test.usefulAt) {
            EXPECT_TRUE(firesWithPlayerAt(*test.usefulAt)) << test.id;
        }
    }
    const Ref<Booster> mine = rival.Give(Id::Mine);
    EXPECT_TRUE(RunUntil([&] { return !mine->Usable; }, 3));
}

TEST_F(Agents, RageWaitsAWhileOnceTheMeterIsFull)
{
    Drive(rival, Easy);
    RunSeconds(20);
    // The wait is timed from the moment the meter fills, so the 20 seconds before it do not count.
    rival->rageObserver->AddRageValue(100);
    const float wait = SecondsWhile([&] { return !rival->inRageNotExpose; });
    EXPECT_GE(wait, 5);
    EXPECT_LE(wait, 14 + FewFrames);
}

TEST_F(Agents, LaunchBoostsWaitForThePlayersLesson)
{
    const auto launches = [&](Hardness hardness) {
        agents->Reset();
        Drive(rival, hardness);
        int count = 0;
        for (int race = 0; race < 20; ++race) {
            arena.controller->OnStartRaceAction.SafeInvoke();
            count += RunUntil([&] { return rival->inDeparture; }, 1.6f);
            // An inDeparture left true would count as a launch at the next start.
            rival->SetDefaultExtraDeparuture();
        }
        return count;
    };
    EXPECT_EQ(launches(Master), 0);
    Preferences::SetInt("TutorialFirstRaceDepartureComplete", 1);
    EXPECT_EQ(launches(Silly), 0);
    // Out of 20 starts, these two lines accept 6 to 18 launches for Easy and 10 to 20 for Normal.
    EXPECT_NEAR(launches(Easy), 12, 6);
    EXPECT_NEAR(launches(Normal), 15, 5);
    EXPECT_GE(launches(Master), 14);
    rival->PerfectLaunchCount = 1;
    EXPECT_EQ(launches(Easy), 20);
}

TEST_F(Agents, OneDiscardedInTheMiddleOfARoundFiresNoMore)
{
    const Fighter second = arena.Add(-1, 0);
    // The rival comes first in the list, and its shot discards the second car while the round is
    // still under way.
    rival.Give(Id::Turbo)->OnBoosterStartUsed.Add([&] { agents->DiscardAgent(second.car); });
    const Ref<Booster> unused = second.Give(Id::Turbo);
    agents->SetOpponentAbilityAgent({rival.car, second.car}, Master);
    RunFrames(3);
    EXPECT_TRUE(rival->turboActive);
    EXPECT_TRUE(unused->Usable);
}
