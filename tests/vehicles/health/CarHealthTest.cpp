/*
 * Checks how crashes and direct damage lower a car's health, what happens when it runs out, and
 * how the player's smoke and fire follow it. Add creates a car of a given type with its health,
 * and LossFromCrash raises the crash event and returns the drop. The fixture sets the two static
 * conditions under which an opponent loses its normal amount, and some tests then change one of
 * them. The last test runs on RaceScreen instead, because it needs a stage and its buttons.
 */
#include "vehicles/health/CarHealth.h"

#include "abilities/CarAbilityController.h"
#include "core/profile/ZorvathsProfile.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/road/RoadController.h"
#include "race_ui/RaceScreen.h"
#include "support/Harness.h"
#include "support/TestRoad.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/health/CarHealthHud.h"
#include "vehicles/health/CarHealthManager.h"

namespace {

// The scene has no stage controller, coin collector or stage interface, like a league race.
class CarHealthTest : public testing::Test {
protected:
    // Both flags are static and other tests change them, so they are set afresh for each test.
    void SetUp() override
    {
        RoadController::destroyRoad = true;
        ZorvathsProfile::SetIsOnboardingCompleted(true);
        // A hundred points each, whatever the balance says.
        for (HealthConfig& config : manager->HealthConfigs)
            config.HealthValue = 100 / manager->HealthFactor;
    }

    // Each car stands 20 beyond the last, the first at z 20, so that they do not touch. Every type
    // but Player is added as an opponent.
    Ref<CarHealth> Add(HealthType type)
    {
        const auto car = road.AddCar({.z = nextZ += 20, .opponent = type != HealthType::Player, .driving = false});
        manager->CreateHealthHud(car, type);
        return car->_carHealth;
    }

    // Only the impulse matters here: no car moves, and a crash that is ignored returns 0.
    static float LossFromCrash(const Ref<CarHealth>& health, float impulse)
    {
        const float before = health->Health();
        Contact crash;
        crash.impulse = {0, 0, impulse};
        health->Car()->OnCrashedOtherCarCollision.SafeInvoke(crash);
        return before - health->Health();
    }

    TestRoad road;
    Ref<CarHealthManager> manager = Instantiate<CarHealthManager>("Game/Health");
    float nextZ = 0;
};

TEST_F(CarHealthTest, ACrashCostsAnOpponentByItsImpulse)
{
    // A new car for each impulse keeps the losses from adding up. The loss is capped at 40: in
    // proportion to 6 for 1850, an impulse of 50000 would cost about 162.
    for (const auto& [impulse, loss] : {std::pair{400.0f, 0.0f}, {480.0f, 0.0f}, {1850.0f, 6.0f}, {50000.0f, 40.0f}})
        EXPECT_EQ(LossFromCrash(Add(HealthType::Opponent), impulse), loss) << impulse;

    // Before onboarding is completed the same impulse costs twice as much, 12 instead of 6, which
    // leaves 88 of 100 points on the bar.
    ZorvathsProfile::SetIsOnboardingCompleted(false);
    const Ref<CarHealth> health = Add(HealthType::Opponent);
    EXPECT_EQ(LossFromCrash(health, 1850), 12);
    const CarHealthHud& bar = *health->Car()->CarHealthHud;
    EXPECT_FLOAT_EQ(bar.HealthBar->FillAmount(), 0.88f);
    EXPECT_EQ(bar.DamageValueText->Text(), "-12");
    EXPECT_TRUE(bar.DamageValueText->IsActiveAndEnabled());
    RunSeconds(0.6f);
    EXPECT_FALSE(bar.DamageValueText->IsActiveAndEnabled());
}

TEST_F(CarHealthTest, ThePlayerABossAndAShieldedCarTakeNoDamage)
{
    EXPECT_EQ(LossFromCrash(Add(HealthType::Player), 5000), 0);
    EXPECT_EQ(LossFromCrash(Add(HealthType::Boss), 5000), 0);
    const Ref<CarHealth> shielded = Add(HealthType::Opponent);
    shielded->Car()->CarAbilityController()->shieldOpen = true;
    EXPECT_EQ(LossFromCrash(shielded, 5000), 0);
    // This has to come last, because with the flag off an opponent loses nothing and the checks
    // above would pass for the wrong reason.
    RoadController::destroyRoad = false;
    EXPECT_EQ(LossFromCrash(Add(HealthType::Opponent), 5000), 0);
}

TEST_F(CarHealthTest, AWreckIsThrownAndReportedOnce)
{
    const Ref<CarHealth> health = Add(HealthType::Opponent);
    int reports = 0;
    health->OnHealthFinished.Add(health, [&] { ++reports; });
    RunFrames(5);
    health->SetDamage(150, nullptr);
    // The second hit lands on a wreck: health stays at 0 instead of going negative, and no second
    // report is sent.
    health->SetDamage(150, nullptr);
    RunSeconds(0.5f);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(health->Health(), 0);
    EXPECT_GT(health->Position().y, 2);

    health->ResetHealth();
    // Losing 6 again shows that the reset car can be damaged and is not still treated as a wreck.
    EXPECT_EQ(LossFromCrash(health, 1850), 6);
}

TEST_F(CarHealthTest, ACarWithoutABarIsWreckedAndLeavesTheCameraAlone)
{
    const auto camera = Instantiate<CameraController>("Game/CameraRig");
    const Ref<CarHealth> health = Add(HealthType::Enemy);
    ASSERT_FALSE(health->Car()->CarHealthHud);
    // Without a bar, even a damage of 0 wrecks this car.
    health->SetDamage(0, nullptr);
    EXPECT_TRUE(health->isDead);
    EXPECT_EQ(camera->distance, camera->ThirdPersonSettings.Distance);
}

TEST_F(CarHealthTest, ThePlayerKeepsThePitStopsHealthAndSmokesByIt)
{
    // Must be set before the car is added, which takes the value as its health and puts -1 back,
    // so it is used once.
    CarHealth::PlayerPitStopHealth = 45;
    const Ref<CarHealth> health = Add(HealthType::Player);
    const CarAbilityController& effects = *health->Car()->CarAbilityController();
    EXPECT_EQ(health->Health(), 45);
    EXPECT_EQ(CarHealth::PlayerPitStopHealth, -1);
    EXPECT_TRUE(effects.SmokeMid->IsEmitting());
    EXPECT_FALSE(effects.Fire->IsEmitting());

    // At 45 there is smoke without fire, at 20 both and at 80 neither, so fire starts somewhere
    // between 45 and 20 and smoke between 80 and 45.
    health->SetHealth(20);
    EXPECT_TRUE(effects.Fire->IsEmitting() && effects.SmokeMid->IsEmitting());
    health->SetHealth(80);
    EXPECT_FALSE(effects.Fire->IsEmitting() || effects.SmokeMid->IsEmitting());
}

using HealthLesson = RaceScreen;

TEST_F(HealthLesson, HoldsTheRaceAndCannotBeClosedAtOnce)
{
    StartStage(1);
    RunSeconds(1);
    CarHealthManager::Instance()->ActivateHealthInstructionPanel();
    Press(Key::Return);
    EXPECT_EQ(Time::Scale(), 0);
    // The panel ignores the first key press but closes after 2.1 seconds. Time::Scale is 0
    // throughout, so its delay cannot depend on scaled time.
    RunSeconds(2.1f);
    Press(Key::Return);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(CarHealth::OnboardingShow());
    EXPECT_TRUE(CanReach("SettingsButton"));
    EXPECT_TRUE(CanReach("HomeButton"));
}

} // namespace
