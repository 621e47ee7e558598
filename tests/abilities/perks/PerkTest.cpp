/*
 * Gives fighters perks written as text, then causes the event each perk waits for: a booster
 * fired, a crash, the race start, a change of place or time passing. The results are read from the
 * cars' multipliers, rage and timers, and from a use counter that the fixture shares between all
 * perks given through it. Perks given to a fighter stay for the whole test, so several tests rely
 * on how they stack and on their cooldowns.
 */
#include "abilities/perks/Perk.h"
#include "abilities/Arena.h"
#include "abilities/boosters/SlickAbilityHelper.h"
#include "abilities/observers/OrderObserver.h"
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "race/entity/RaceEntity.h"
#include "race/setup/Racer.h"
#include "race/traffic/DummyCar.h"

namespace Id = BoosterId;

namespace {

class Perks : public testing::Test {
protected:
    /// Gives the car a perk whose uses are counted.
    void Give(const Fighter& fighter, const std::string& element)
    {
        fighter.AddPerk(element)->Used.Add([this] { ++uses; });
    }
    void StartRace() { arena.controller->OnStartRaceAction.SafeInvoke(); }
    void Crash(const Fighter& fighter) { fighter.car->OnCrashedOtherCar.SafeInvoke(); }
    /// Gives the player an order observer, and the means to tell it the player's place.
    std::shared_ptr<CarStatistic> WatchPlace(int pole)
    {
        for (const Fighter& fighter : {player, rival, distant})
            arena.controller->m_CarDictionary[fighter.racer] = fighter.car;
        // The race entity is shared through the controller, so each test makes a new one. The
        // statistics returned belong to that entity, and ratings sent through them reach the
        // observer set here.
        GameController::RaceEntity = std::make_shared<RaceEntity>();
        player.racer->pollPosition = pole;
        player->SetOrderObserver(player.racer);
        return GameController::RaceEntity->PlayerStatistics;
    }
    float TorqueShare(const Fighter& fighter) const { return fighter.car->MaxMotorTorque() / fullTorque; }

    Arena arena;
    Fighter player = arena.Add(0, 0);
    Fighter rival = arena.Add(1, 12);
    Fighter distant = arena.Add(-1, 30);
    // Read before any perk is given, and used by TorqueShare for every car, so the cars must start
    // with equal torque. Members are built in order of declaration: this must stay below the
    // rival, and the fighters below the arena.
    float fullTorque = rival.car->MaxMotorTorque();
    int uses = 0;
};

} // namespace

TEST_F(Perks, EveryShippedPerkCanBeAdded)
{
    for (const auto& perk : GameData::GetAllPerks())
        player->AddPerk(perk);
    EXPECT_EQ(player->perks.size(), 12u);
    // The start, a crash and a second of play let the perks' callbacks run together; they only
    // have to get through it.
    StartRace();
    Crash(player);
    RunSeconds(1);
}

TEST_F(Perks, ImmunityStopsOnlyTheListedBooster)
{
    Give(rival, R"(ImminuePerk idOfBoosters="sleep_1")");
    player.Fire(Id::Sleep);
    EXPECT_FALSE(rival->isExposeSleep);
    EXPECT_TRUE(rival->perkPositiveParticle->IsActiveSelf());
    player.Fire(Id::Sabotage);
    // One hit is worth 50 rage in the wave tests too, so the blocked sleep has added nothing.
    EXPECT_EQ(rival.Rage(), 50);
    EXPECT_EQ(uses, 1);
}

TEST_F(Perks, LessEffectWeakensSleepWithinBounds)
{
    const Ref<Booster> sleep = player.Give(Id::Sleep);
    sleep->abilityEffectPower = 5;
    // The perks pile up on the rival and the largest share counts. With power 5, 0.05 is raised to
    // 0.1 and gives 1/4.5; 0.3 gives 1/3.5; 0.2 changes nothing, as 0.3 is still held; 1 leaves
    // the torque whole.
    for (const auto& [share, torque] :
         {std::pair{"0.05", 1 / 4.5f}, {"0.3", 1 / 3.5f}, {"0.2", 1 / 3.5f}, {"1", 1.f}}) {
        Give(rival, fmt::format(R"(LessEffectPerk idOfBoosters="sleep_1" lessEffectPercentage="{}")", share));
        Fighter::Fire(sleep);
        EXPECT_FLOAT_EQ(rival.car->SleepMultiplier, torque) << share;
    }
    // One use for each shot, however many matching perks are held; counting each perk would give 1
    // + 2 + 3 + 4 = 10.
    EXPECT_EQ(uses, 4);
}

TEST_F(Perks, FullLessEffectTakesTheWavesPushButNotItsDamage)
{
    Give(rival, R"(LessEffectPerk idOfBoosters="shockwave_1" lessEffectPercentage="1")");
    player.Fire(Id::Wave);
    // A push gets a few frames to show in the body's velocity before it is read.
    RunFrames(3);
    EXPECT_NEAR(rival.car->RB()->Velocity().z, 0, 0.1f);
    EXPECT_GT(rival.HealthLost(), 0);
}

TEST_F(Perks, MoreRadiusReachesFartherCarsButNotFartherTraffic)
{
    const Ref<DummyCar> traffic = arena.AddTraffic(2, 25);
    Give(player, R"(MoreRadiusPerk idOfBoosters="shockwave_1" moreRadiusePercentage="1")");
    const Ref<Booster> wave = player.Give(Id::Wave);
    // The perk doubles 16 to 32, which takes in the distant car at 30. The traffic at 25 would be
    // inside that too, but for traffic the plain 16 still holds.
    wave->abilityEffectDistance = 16;
    Fighter::Fire(wave);
    EXPECT_EQ(distant.Rage(), 50);
    EXPECT_FALSE(traffic->IsKilled());
}

TEST_F(Perks, MoreTimeTakesTheLargestForShieldAndSleepButTheLastForTurbo)
{
    // The larger share is given first, so that the largest and the last differ: turbo lasts 1.2
    // times its duration, shield and sleep 1.5 times.
    for (const char* share : {"0.5", "0.2"})
        Give(player,
             fmt::format(R"(MoreTimePerk idOfBoosters="turbo_1, shield_01, sleep_1" moreTimePercentage="{}")", share));
    Ref<Booster> used = player.Fire(Id::Turbo);
    EXPECT_NEAR(SecondsWhile([&] { return player->turboActive; }), used->durationAtPlayer * 1.2f, FewFrames);
    used = player.Fire(Id::Shield);
    EXPECT_NEAR(SecondsWhile([&] { return player->shieldOpen; }), used->durationAtPlayer * 1.5f, FewFrames);
    used = player.Fire(Id::Sleep);
    EXPECT_NEAR(SecondsWhile([&] { return rival->isExposeSleep; }), used->durationAtPlayer * 1.5f, FewFrames);
    EXPECT_EQ(uses, 3);
}

TEST_F(Perks, LaunchTimeAndCooldown)
{
    const Ref<Booster> turbo = rival.Give(Id::Turbo);
    turbo->coolDownTime = 20;
    Give(rival, R"(PerfectLaunchTimePerk moreTimePercentage="0.25")");
    Give(rival, R"(ReduceCoolDownPerk boosterId="turbo_1" recudecePercentage="0.25")");
    rival->StartDeparutere(-1);
    // 2.5 seconds is 2 lengthened by a quarter. The turbo's cooldown below is 20 shortened by a
    // quarter, which makes 15.
    EXPECT_NEAR(SecondsWhile([&] { return rival->inDeparture; }), 2.5f, FewFrames);
    Fighter::Fire(turbo);
    EXPECT_NEAR(SecondsWhile([&] { return !turbo->Usable; }), 15, FewFrames);
    EXPECT_EQ(uses, 2);
}

TEST_F(Perks, AHitFiresATurboThenCoolsDown)
{
    Give(rival, R"(AfterExposedTriggerBoosterPerk exposedBoosterId="sleep_1" useBoosterAfterTrigger="turbo_1"
                   duration="2" coolDownTime="20")");
    const Ref<Booster> sleep = player.Fire(Id::Sleep);
    EXPECT_NEAR(SecondsWhile([&] { return rival.car->TurboMutiplier > 1; }), 2, FewFrames);
    // The cooldown of 20 counts from the trigger, not from the turbo's end. After the 2 seconds of
    // turbo, waiting 17 makes about 19, too early; 1.5 more makes about 20.5, and the next sleep
    // fires it again.
    for (const auto& [wait, fires] : {std::pair{17.f, false}, {1.5f, true}}) {
        RunSeconds(wait);
        Fighter::Fire(sleep);
        EXPECT_EQ(rival->turboActive, fires);
    }
}

TEST_F(Perks, TwoThatAnswerEachOtherFireOnceEach)
{
    for (const Fighter& fighter : {player, rival})
        Give(fighter, R"(AfterExposedTriggerBoosterPerk exposedBoosterId="sleep_1" useBoosterAfterTrigger="sleep_1"
                         duration="2" coolDownTime="20")");
    // The rival answers the player's sleep and the player answers that one. The rival's perk is
    // already cooling down by then, which ends the chain at two uses; without that the two would
    // go on answering each other.
    player.Fire(Id::Sleep);
    EXPECT_EQ(uses, 2);
    EXPECT_TRUE(player->isExposeSleep && player->perkNegativeParticle->IsActiveSelf());
}

TEST_F(Perks, AShieldFiresASabotage)
{
    Give(player, R"(AfterUsedTriggerBoosterPerk usedBoosterIdBeforeTrigger="shield_01"
                    afterUsedTriggerBoosterId="sabotage_01" durationAtOpponent="1.5" coolDown="15")");
    player.Fire(Id::Shield);
    EXPECT_NEAR(SecondsWhile([&] { return rival.car->DriftAIControlComponent->secondDragMultiplier > 1; }), 1.5f,
                FewFrames);
    EXPECT_EQ(uses, 1);
}

TEST_F(Perks, ATeleportWaitsForItsLandingToClear)
{
    Give(player, R"(AfterUsedTriggerBoosterPerk usedBoosterIdBeforeTrigger="shield_01"
                    afterUsedTriggerBoosterId="beam_01" radiusPercentage="-0.5" coolDown="15")");
    // Read from the booster that the perk holds as its child, so the expected landing follows that
    // booster's own distance and not a number fixed here.
    const float landing = player->perks[0]->GetComponentInChildren<Booster>()->abilityEffectDistance;
    const Ref<DummyCar> traffic = arena.AddTraffic(0, landing + 2);
    player.Fire(Id::Shield);
    RunSeconds(1);
    // Traffic 2 beyond the landing point still blocks it: the player stays in the beam at the
    // start until the car is gone.
    EXPECT_TRUE(player->inBeam);
    EXPECT_NEAR(player.car->Position().z, 0, 0.5f);
    traffic->SetActive(false);
    RunFrames(3);
    EXPECT_FALSE(player->inBeam);
    EXPECT_NEAR(player.car->Position().z, landing, 0.5f);
}

TEST_F(Perks, ACrashLaysOilOnceTheRaceIsOn)
{
    const Fighter driver = arena.Add(-2, 100, 150);
    RunSeconds(0.5f);
    Give(driver,
         R"(AutomaticTriggerPerk idOfBooster="slick_1" durationAtPlayer="3" durationAtOpponent="1" cooldDown="15")");
    Crash(driver);
    EXPECT_EQ(uses, 0);
    StartRace();
    Crash(driver);
    // This second crash falls within the cooldown of 15 and must not lay another patch.
    Crash(driver);
    EXPECT_EQ(uses, 1);
    const Ref<SlickAbilityHelper> patch = Scenes::Find<SlickAbilityHelper>();
    RunSeconds(0.5f);
    EXPECT_FALSE(driver->sliceActive);
    // The patch lasts the perk's 3 seconds, of which half a second has already run. The reference
    // turns false once the patch is destroyed.
    EXPECT_NEAR(SecondsWhile([&] { return bool(patch); }), 2.5f, FewFrames);
}

TEST_F(Perks, LessEffectAndTriggerDoesBoth)
{
    Give(player, R"(LessEffectAndTriggerPerk idOfBoosters="sleep_1" lessEffectPercentage="0.5"
                    idOfBoosterForTrigger="shockwave_1" coolDownTime="20")");
    const Ref<Booster> sleep = rival.Fire(Id::Sleep);
    // Half the effect means 1 / (power * 0.5), which is 2 / power; a power of 5 would give 0.4.
    EXPECT_FLOAT_EQ(player.car->SleepMultiplier, 2 / sleep->abilityEffectPower);
    Crash(player);
    // The triggered wave is cooling down by now; a second one would take the rival's rage past 50.
    Crash(player);
    EXPECT_EQ(rival.Rage(), 50);
}

TEST_F(Perks, CloseRivalsAreSlowed)
{
    Give(player, R"(DownSpeedOfOpponentsWheGetClose speedDownPercentage="0.25" durationAtOpponent="2" distance="15"
                    coolDownTime="6")");
    RunFrames(3);
    EXPECT_EQ(uses, 0);
    StartRace();
    RunFrames(1);
    EXPECT_EQ(TorqueShare(distant), 1);
    EXPECT_NEAR(SecondsWhile([&] { return TorqueShare(rival) == 0.75f; }), 2, FewFrames);
    // The perk fires again by itself while the rival is still near: 2 seconds of slowing plus 4
    // more make its cooldown of 6.
    EXPECT_NEAR(SecondsWhile([&] { return uses == 1; }), 4, FewFrames);
}

TEST_F(Perks, DroppingToLastSlowsEveryoneButStartingThereDoesNot)
{
    const auto place = WatchPlace(3);
    Give(player,
         R"(DownSpeedOfOpponentsAtLastPositionPerk downSpeedPercentage="0.5" effectTime="3" coolDownTime="25")");
    StartRace();
    // Third is last among three cars, but it is also the pole position, so this first rating is no
    // drop.
    place->NewRating(3);
    place->NewRating(2);
    EXPECT_EQ(uses, 0);
    place->NewRating(3);
    // Hearing the same place again is no new drop either.
    place->NewRating(3);
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(TorqueShare(distant), 0.5f);
    EXPECT_EQ(TorqueShare(player), 1);
}

TEST_F(Perks, TheOrderObserverRewardsEachPlaceWhileItIsHeld)
{
    struct Step {
        int place;
        float rage;
        int combo;
    };
    const auto place = WatchPlace(3);
    // Rage and combo are running totals. Holding third adds 30 rage; rising to second adds 10 and
    // 1 combo; first adds 5 combo and no rage; falling back to second adds 10 rage but no combo.
    for (const Step& step : {Step{3, 30, 0}, {2, 40, 1}, {1, 40, 6}, {2, 50, 6}}) {
        place->NewRating(step.place);
        RunSeconds(4.5f);
        EXPECT_EQ(player.Rage(), step.rage) << step.place;
        EXPECT_EQ(player.Combo(), step.combo) << step.place;
    }
    player->HandleFinishedRace(player.car);
    // Second place is still held, but finishing has ended its rewards.
    RunSeconds(4.5f);
    EXPECT_EQ(player.Rage(), 50);
}
