/*
 * Follows rage from its sources to its effects: what fills it, how long it runs and cools down,
 * and what it does to the cars around. Most tests start it through the fighter and then read the
 * observer's value, the car's speed factors or the bodies of rammed cars while time runs.
 */
#include "abilities/Arena.h"
#include "engine/scene/Scenes.h"
#include "race/stage/CoinCollector.h"
#include "race/traffic/DummyCar.h"
#include "race/tricks/NearMissControl.h"
#include "race/tricks/OverTakeControl.h"

TEST(Rage, IsFedByCrashesAndByThePlayersTricks)
{
    Arena arena;
    const Fighter player = arena.Add(0, 0);
    const Fighter rival = arena.Add(1, 0);
    for (const auto& [impulse, gain] : {std::pair{599.f, 0.f}, {600.f, 5.f}, {10000.f, 20.f}, {20000.f, 25.f}}) {
        // Emptied on each pass so that the gains do not add up. Below an impulse of 600 a crash is
        // worth nothing.
        rival->rageObserver->RageValue = 0;
        rival.car->OnCrashedOtherCarWithImpulse.SafeInvoke(impulse);
        EXPECT_FLOAT_EQ(rival.Rage(), gain) << impulse;
    }
    NearMissControl::PlayerMakeNearMiss.SafeInvoke();
    OverTakeControl::PlayerMakeOverTake.SafeInvoke();
    EXPECT_EQ(player.Rage(), 15);
    // Still the 25 of the last crash: the tricks feed the player only.
    EXPECT_EQ(rival.Rage(), 25);
}

TEST(Rage, FillsByItselfIn48SecondsAndSaysSoOnce)
{
    Arena arena;
    const Fighter player = arena.Add(0, 0);
    int fills = 0;
    std::string refusal;
    player->rageObserver->OnRageSliderFull.Add([&] { ++fills; });
    player->rageObserver->OnRageCannotUse.Add([&](const std::string& text) { refusal = text; });
    player->AutoFillRageStart();
    // Rage is not full yet, so this only brings the refusal.
    player->rageObserver->ActivateRage();
    EXPECT_EQ(refusal, "Rage Is Not Ready");
    EXPECT_NEAR(SecondsWhile([&] { return !player->ShouldUseRage(); }), 48, 0.5f);
    RunSeconds(5);
    EXPECT_EQ(fills, 1);
}

TEST(Rage, RunsThenCoolsDown)
{
    Arena arena;
    const Fighter player = arena.Add(0, 0);
    // A turbo is already running, so that rage has one to cut short.
    const Ref<Booster> turbo = player.Fire(BoosterId::Turbo);
    bool locked = false;
    turbo->OnLockedStateChangedBooster.Add([&](const Ref<Booster>&, bool state) { locked = state; });
    player.StartRage();
    EXPECT_FALSE(player->turboActive);
    EXPECT_TRUE(locked);
    EXPECT_EQ(player.car->GetExternalSpeedCross(), turbo->abilityEffectPower);

    EXPECT_NEAR(SecondsWhile([&] { return player->inRageNotExpose; }), 3.5f, FewFrames);
    // The speed factor outlasts the rage by half a second, and the boosters stay locked until
    // then.
    EXPECT_NEAR(SecondsWhile([&] { return player.car->RageSpeedCross == 2; }), 0.5f, FewFrames);
    EXPECT_FALSE(locked);
    const float blocked = SecondsWhile([&] {
        // Points offered during the cooldown are dropped, so the value stays at 0 until the first
        // one counts. With the half second above, that comes about 5 seconds after the rage ends.
        player->rageObserver->AddRageValue(1);
        return player.Rage() == 0;
    });
    EXPECT_NEAR(blocked, 4.5f, FewFrames);
}

TEST(Rage, RamsEachCarOnceAndPaysForTraffic)
{
    Arena arena;
    const Ref<CoinCollector> coins = Object::Create("Coins")->AddComponent<CoinCollector>();
    coins->SetEnabled(false);
    const Fighter player = arena.Add(0, 0, 150);
    const Fighter rival = arena.Add(0, 7.5f, 150);
    const Ref<DummyCar> beside = arena.AddTraffic(1, 0);
    const Ref<DummyCar> ahead = arena.AddTraffic(0, 60);
    const Ref<DummyCar> afterwards = arena.AddTraffic(0, 330);
    player.StartRage();
    RunFrames(6);
    EXPECT_NEAR(rival.car->RB()->Velocity().y, 29, 1.5f);
    EXPECT_GT(beside->Position().y, 2);
    // Only the traffic car pays; the rival, rammed as well, adds nothing.
    EXPECT_EQ(coins->explodedCarCoin, 5);

    RunSeconds(2);
    EXPECT_GT(ahead->Position().y, 10);
    EXPECT_FALSE(beside->BoxCollider->IsTrigger());
    EXPECT_GT(player.car->SpeedInKPH(), 150);
    EXPECT_TRUE(RunUntil([&] { return afterwards->IsKilled(); }));
    // Three traffic cars have been hit by now, but only two have paid their 5.
    EXPECT_EQ(coins->explodedCarCoin, 10);
}

TEST(Rage, RammedTrafficTurnsSolidEvenIfTheRammerGoes)
{
    Arena arena;
    const Fighter player = arena.Add(0, 0);
    const Ref<DummyCar> traffic = arena.AddTraffic(1, 0);
    player.StartRage();
    // Without this check the last one would pass even if the car had never been rammed.
    ASSERT_TRUE(traffic->BoxCollider->IsTrigger());
    Destroy(player.car->GetObject());
    // Turning solid again must not hang on a routine of the rammer's, which is destroyed with it.
    RunSeconds(1.6f);
    EXPECT_FALSE(traffic->BoxCollider->IsTrigger());
}

TEST(Rage, AnOpponentShovesOtherOpponentsButNeverThePlayer)
{
    const auto speedAfterBump = [](bool bumpsPlayer, bool raging) {
        // The lambda runs four times in one test, so each run first clears the cars of the one
        // before.
        Scenes::UnloadAll();
        Arena arena;
        // The first fighter added is the player. A car far behind takes that part when the bumped
        // one is to be an opponent.
        if (!bumpsPlayer)
            arena.Add(2, -100);
        const Fighter bumped = arena.Add(0, 9, 100);
        const Fighter bully = arena.Add(0, 0, 150);
        if (raging)
            bully.StartRage();
        bool touched = false;
        bumped.car->OnCrashedOtherCar.Add([&] { touched = true; });
        EXPECT_TRUE(RunUntil([&] { return touched; }, 2));
        return bumped.car->RB()->Velocity().z;
    };
    EXPECT_GT(speedAfterBump(false, true), speedAfterBump(false, false) + 15);
    EXPECT_NEAR(speedAfterBump(true, true), speedAfterBump(true, false), 2);
}
