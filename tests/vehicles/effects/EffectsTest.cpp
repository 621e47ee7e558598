/*
 * Checks the sounds, particles and skid marks that cars cause, using the real effects and camera
 * prefabs on a TestRoad. Crashes are raised as events by the fixture, while the skid test really
 * drives the player's car and pushes it sideways. Results are read as the number of playing
 * sources or live trails, so they depend on how much time has run since the trigger.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "support/Harness.h"
#include "support/TestRoad.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/effects/FXController.h"
#include "vehicles/effects/GemExplosionManager.h"
#include "vehicles/effects/TurboVisualManager.h"
#include "vehicles/sound/CarSoundController.h"

namespace {

class Effects : public testing::Test {
protected:
    void SetUp() override
    {
        // The camera gets two seconds to settle on the player, since whether a crash is heard
        // depends on the car being in sight.
        camera->SetNewTargetCar(player->GetObject());
        RunSeconds(2);
    }

    // Raises the collision event with a made-up contact against the road, so the car need not move
    // or touch anything.
    void Crash(const Ref<CarController>& car) const
    {
        Contact contact;
        contact.object = road.surface;
        contact.relativeVelocity = {0, 0, 20};
        car->CollisionAction.SafeInvoke(car, contact);
    }

    long CrashesSounding() const
    {
        return std::ranges::count_if(effects->GetObject()->Find("CrashSounds")->GetComponentsInChildren<AudioSource>(),
                                     &AudioSource::IsPlaying);
    }

    size_t MarksOnRoad() const { return effects->GetComponentsInChildren<TrailRenderer>().size(); }

    TestRoad road;
    Ref<CameraController> camera = Instantiate<CameraController>("Game/CameraRig");
    Ref<FXController> effects = Instantiate<FXController>("Game/Effects");
    // Members are initialised in the order they are declared, so the road must stay above the
    // player that is added to it.
    Ref<CarController> player = road.AddCar({.driving = false});
};

TEST_F(Effects, ACarInSightCrashesAloudOnceASecond)
{
    const Ref<CarController> unseen = road.AddCar({.z = -100, .opponent = true, .driving = false});
    const Ref<CarController> muted = road.AddCar({.z = 20, .opponent = true, .driving = false});
    muted->CarSoundController->SetCarSoundStates(false);
    RunFrames(1);
    // Four crashes give one sound: the player's second falls within the same second, one car is
    // 100 behind the start, and the last has its sounds switched off. After three seconds the
    // player is heard again, and a count of 1 also shows that the first sound has ended.
    for (const Ref<CarController>& car : {player, player, unseen, muted})
        Crash(car);
    EXPECT_EQ(CrashesSounding(), 1);
    RunSeconds(3);
    Crash(player);
    EXPECT_EQ(CrashesSounding(), 1);
}

TEST_F(Effects, CrashSoundsAreLimitedToThePool)
{
    std::vector<Ref<CarController>> cars;
    // Eleven different cars crash once each, so the limit of one sound a second per car holds none
    // of them back. Ten sources play, and the eleventh crash only logs.
    for (int i = 1; i <= 11; ++i)
        cars.push_back(road.AddCar({.z = float(i) * 8, .opponent = true, .driving = false}));
    RunFrames(1);
    const LogCapture log;
    for (const Ref<CarController>& car : cars)
        Crash(car);
    EXPECT_EQ(CrashesSounding(), 10);
    EXPECT_TRUE(log.Contains("No free SoundSources"));
}

TEST_F(Effects, TheCoinChimeClimbsToALimitAndFallsBack)
{
    GemExplosionManager& coins = *effects->GemExplosionManager;
    // A single coin gives 1.006, so in equal steps of 0.006 the limit of 1.06 is reached at the
    // tenth coin and the other fifteen must not raise it. A pause of 0.3 seconds starts the climb
    // again.
    for (int i = 0; i < 25; ++i) {
        coins.GemExplosion({}, false);
        RunFrames(5);
    }
    EXPECT_FLOAT_EQ(coins.GemSource->Pitch(), 1.06f);
    RunSeconds(0.3f);
    coins.GemExplosion({}, false);
    EXPECT_FLOAT_EQ(coins.GemSource->Pitch(), 1.006f);
}

TEST_F(Effects, OnlyThePlayersTurboWidensTheView)
{
    TurboVisualManager& turbo = *player->GetComponentInChildren<TurboVisualManager>();
    // The component sits on the player's car, so this flag alone decides whether the view widens.
    // The argument picks the flame colour: true gives the default one and false the perfect one.
    turbo.IsPlayerCar = false;
    turbo.StartTurboSound(true);
    EXPECT_FALSE(camera->AbilityFovChange);
    EXPECT_EQ(turbo.turboFlameParticle->startColor, turbo.TurboDefaultColor);

    turbo.IsPlayerCar = true;
    turbo.StartTurboSound(false);
    EXPECT_TRUE(camera->AbilityFovChange && turbo.turboLoop->IsPlaying());
    EXPECT_EQ(turbo.turboFlameParticle->startColor, turbo.TurboPerfectColor);
    turbo.CloseTurboSound();
    EXPECT_FALSE(camera->AbilityFovChange || turbo.turboLoop->IsPlaying());
}

TEST_F(Effects, ASkidSquealsAndLeavesMarksThatGoBackToThePool)
{
    const Ref<AudioSource> squeal = player->CarSoundController->SlipSource;
    player->StartToRace();
    RunSeconds(12);
    EXPECT_EQ(MarksOnRoad(), 0u);
    EXPECT_FALSE(squeal->IsPlaying());

    // VelocityChange ignores mass, so the car gains 20 of sideways speed at once and skids within
    // four frames. The twelve seconds of straight driving before it show that marks and squeal
    // need a skid.
    player->RB()->AddForce({20, 0, 0}, ForceMode::VelocityChange);
    RunFrames(4);
    EXPECT_EQ(MarksOnRoad(), 2u);
    EXPECT_TRUE(squeal->IsPlaying());
    // The car is destroyed in mid-skid, and its marks must still be gone two seconds later.
    Destroy(player->GetObject());
    RunSeconds(2);
    EXPECT_EQ(MarksOnRoad(), 0u);
}

} // namespace
