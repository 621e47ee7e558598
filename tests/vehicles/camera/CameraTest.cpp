/*
 * Drives the race camera and what hangs on it: framing, field of view, shakes, views, fading of
 * cars in the way, weather, mirror and warnings. The fixture builds a road and a camera rig, Chase
 * puts a car on the road and makes it the rig's target, and a test then lets time run and
 * measures. Positions are compared in the world or, through OnScreen, on the screen. Along the
 * road z grows in the driving direction, and higher lane numbers lie towards negative x, to the
 * left.
 */
#include "engine/render/Camera.h"
#include "core/save/StoredValue.h"
#include "core/settings/SettingsProfile.h"
#include "data/racing/TrackPreset.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/CameraClearing.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "race/entity/PositioningCar.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/flow/GameOptions.h"
#include "race/road/WaypointCircuit.h"
#include "race/setup/RaceInfo.h"
#include "race/setup/RaceSettings.h"
#include "support/Harness.h"
#include "support/TestRoad.h"
#include "vehicles/camera/CameraShaker.h"
#include "vehicles/camera/CameraSwitchController.h"
#include "vehicles/camera/CameraViewPopController.h"
#include "vehicles/camera/RearEnemyIndicator.h"
#include "vehicles/camera/RearMirrorController.h"
#include "vehicles/camera/RearSensorManager.h"
#include "vehicles/camera/SlowMotionCaptureController.h"
#include "vehicles/sound/HapticsManager.h"

namespace {

// The road is declared first and so is built before the rig; swapping the two members would
// reverse that.
class ChaseCamera : public testing::Test {
protected:
    Ref<CarController> Chase(const TestCarSetup& setup)
    {
        const Ref<CarController> car = road.AddCar(setup);
        rig->SetNewTargetCar(car->GetObject());
        return car;
    }

    // The screen runs from 0 to 1 in x and y, from the lower left corner, so a value outside that
    // range is out of sight.
    Vec3 OnScreen(Vec3 point) const { return rig->carCamera->WorldToViewportPoint(point); }

    TestRoad road;
    Ref<CameraController> rig = Instantiate<CameraController>("Game/CameraRig");
};

TEST_F(ChaseCamera, FramesTheCarAndAllLanesAtEverySpeed)
{
    for (const TestCarSetup& setup :
         {TestCarSetup{.driving = false}, {.speed = 185, .torque = 300}, {.speed = 270, .torque = 650}}) {
        SCOPED_TRACE(setup.speed);
        const Ref<CarController> car = Chase(setup);
        RunSeconds(4);
        const Vec3 tail = car->Position() + Vec3{0, 0, -2.9f};
        const float width = OnScreen(tail + Vec3{1.4f, 1, 0}).x - OnScreen(tail + Vec3{-1.4f, 1, 0}).x;
        EXPECT_GT(width, 0.15f);
        EXPECT_LT(width, 0.3f);
        EXPECT_GT(OnScreen(tail).y, 0) << "the tail is cut off";
        EXPECT_LT(OnScreen(car->Position() + Vec3{LaneX(-2), 0, 10}).x, 1) << "the outer lane is out of sight";
        EXPECT_LT(OnScreen(car->Position() + Vec3{0, 0, 1000}).y, 0.9f) << "there is no sky";
        DestroyNow(car->GetObject());
    }
}

// Five physics steps fall in six frames, so following the simulated pose would stall once in each six.
TEST_F(ChaseCamera, MovesEvenlyFromFrameToFrame)
{
    SettingsProfile::SetIsShake(false);
    const Ref<CarController> car = Chase({.speed = 185});
    RunSeconds(4);
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 before = rig->Position();
        const Vec3 carBefore = OnScreen(car->Position());
        RunFrames(1);
        // At 185 km/h the car covers about 51.4 metres a second; the rig must go that times the
        // length of a frame, to within a centimetre, in every frame.
        EXPECT_NEAR(rig->Position().z - before.z, car->CurrentSpeed() * FrameSeconds, 0.01f);
        EXPECT_NEAR(OnScreen(car->Position()).y, carBefore.y, 0.0005f);
    }
}

TEST_F(ChaseCamera, WidensWithSpeedAndAbilities)
{
    const Ref<CarController> car = Chase({.speed = 185});
    // What is left of the field of view after the constant part and the share for speed. At 185
    // km/h that share is 185 * 1.3 * 0.075, about 18 degrees, so the remainder is near zero until
    // an ability widens the view.
    const auto extraDegrees = [&] {
        return rig->carCamera->fieldOfView - float(rig->ConstantFieldOfView) - car->SpeedInKPH() * 1.3f * 0.075f;
    };
    RunSeconds(3);
    EXPECT_NEAR(extraDegrees(), 0, 0.1f);
    rig->AbilityFovChange = true;
    RunSeconds(1);
    EXPECT_GT(extraDegrees(), 5);

    rig->SetDefaultToCamera();
    EXPECT_FALSE(rig->AbilityFovChange) << "the next stage would start wide";
    const Vec3 idle = rig->Position();
    RunSeconds(1);
    EXPECT_EQ(rig->Position(), idle);
    EXPECT_EQ(rig->carCamera->fieldOfView, float(rig->ThirdPersonSettings.ConstantFOV + 5));
}

TEST_F(ChaseCamera, AShakeLeavesNoDriftAndObeysTheSetting)
{
    Chase({.driving = false});
    RunSeconds(5);
    const Vec3 rest = rig->Position();
    CameraShaker::instance->Shake(1, 0.25f);
    RunFrames(1);
    EXPECT_GT(glm::distance(rig->Position(), rest), 0.5f);
    // With the frame before it this is just past the shake's 0.25 seconds, so the offset must be
    // gone and not stay in the pose.
    RunSeconds(0.3f);
    EXPECT_LT(glm::distance(rig->Position(), rest), 0.01f);

    SettingsProfile::SetIsShake(false);
    CameraShaker::instance->Shake(1, 0.25f);
    RunFrames(1);
    EXPECT_LT(glm::distance(rig->Position(), rest), 0.01f);
}

TEST_F(ChaseCamera, OnlyANearExplosionIsFelt)
{
    Chase({.driving = false});
    int requests = 0;
    HapticsManager::OnRequested.Add(rig, [&] { ++requests; });
    // The request is made while the explosion is instantiated, so no frame is run before the count
    // is read. The limit lies between 5 and 35 from the car at the origin.
    Instantiate("Effects/Explosion", {{0, 0, 35}, {}});
    EXPECT_EQ(requests, 0);
    Instantiate("Effects/Explosion", {{0, 0, 5}, {}});
    EXPECT_EQ(requests, 1);
}

TEST_F(ChaseCamera, OnlyACloseFinishIsSlowedDown)
{
    WriteResource("Fixtures/Route.xml",
                  R"(<Object><WaypointCircuit/><PositioningSystem m_PositioningAndAiPath="self"/></Object>)");
    Instantiate<WaypointCircuit>("Fixtures/Route")->Length = 1000;
    const Ref<PositioningCar> player = Chase({.driving = false})->PositioningCar();
    const Ref<PositioningCar> rival = road.AddCar({.lane = 1, .opponent = true, .driving = false})->PositioningCar();
    GameController::RaceEntity = std::make_shared<RaceEntity>();
    road.controller->GetObject()->AddComponent<SlowMotionCaptureController>();
    // Too far from the finish, then close to it with a gap just too wide, then a gap just inside:
    // time slows only below 9. With 20 to go on a lap of 1000 the player stands at 980 and a rival
    // 8.9 behind at 971.1.
    for (const auto& [toGo, gap, timeScale] :
         {std::tuple{30.0f, 1.0f, 1.0f}, {20.0f, 9.0f, 1.0f}, {20.0f, 8.9f, 0.25f}}) {
        player->ResetDistance = player->LapLength() - toGo;
        rival->ResetDistance = player->ResetDistance - gap;
        RunFrames(2);
        EXPECT_EQ(Time::Scale(), timeScale) << toGo << " " << gap;
    }
    player->FinishRace();
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ChaseCamera, TheViewButtonCyclesFromTheStoredView)
{
    WriteResource("Fixtures/Views.xml", R"(<Object>
        <CameraSwitchController DisabledImage="#marker" CameraIndexText="#number"/>
        <Object id="marker"/><Label id="number"/></Object>)");
    Chase({.driving = false});
    // Stored before the controller is made, as it takes up the stored view when it starts.
    StoredInt{"CameraIndex"}.Set(1);
    const auto views = Instantiate<CameraSwitchController>("Fixtures/Views");
    RunFrames(1);
    EXPECT_TRUE(views->ManualDriving);
    // In this view zooming out adds 10 to the distance; in the next one it does nothing. The
    // second toggle wraps round to view 0, from above, and only the toggles count as clicks.
    views->ZoomOut();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(rig->distance, rig->ThirdPersonSettings.Distance + 10);

    views->ToggleCameraSwitch();
    views->ZoomOut();
    RunSeconds(0.5f);
    EXPECT_FALSE(views->ManualDriving);
    EXPECT_EQ(rig->distance, rig->ThirdPersonSettings.Distance);

    views->ToggleCameraSwitch();
    RunSeconds(3);
    EXPECT_NEAR(rig->Position().y, rig->TopDownSettings.Height, 0.5f);
    EXPECT_EQ(StoredInt{"CameraIndex"}.Get(-1), 0);
    EXPECT_EQ(CameraSwitchController::GetClickCount(), 2);
}

TEST_F(ChaseCamera, OnlyWhatComesBetweenItAndThePlayerFades)
{
    Chase({.driving = false});
    RunSeconds(4);
    // No lorry is made: a box 3 wide, 3.4 high and 8 long stands for it, and the road surface is
    // passed as the object it belongs to. An opacity of 1 is solid and 0 is gone.
    const auto lorryAt = [&](Vec3 place) {
        const Bounds box{place + Vec3{-1.5f, 0, -4}, place + Vec3{1.5f, 3.4f, 4}};
        return rig->GetComponent<CameraClearing>()->OpacityOf(*road.surface, box);
    };
    EXPECT_EQ(lorryAt({0, 0, 7}), 1);
    EXPECT_EQ(lorryAt({LaneX(1), 0, -5}), 1);
    EXPECT_LT(lorryAt({0, 0, -7}), 0.25f);
    EXPECT_EQ(lorryAt({1, 3, -3}), 0);
}

// From so near, at the side of a wide screen, it would cover the controls there; beside the player it is raced. Two
// lanes over it covers them even abreast of the player, so it fades from further ahead. Its plate goes with it.
TEST_F(ChaseCamera, ACarBesideTheLensFadesOneLaneOverUntilBesideThePlayerTwoLanesOverFromFurtherAhead)
{
    Chase({.driving = false});
    struct Case {
        int lane;
        float gone, fading, whole;
    };
    // The three places are z relative to the player at the origin. One lane over the car is gone
    // at -5 and whole again at 0; two lanes over, on either side, it is still gone at 0 and is
    // checked as whole at 10.
    for (const Case& c : {Case{1, -5, -2, 0}, Case{2, 0, 5, 10}, Case{-2, 0, 5, 10}}) {
        SCOPED_TRACE(c.lane);
        const Ref<CarController> rival = road.AddCar({.lane = c.lane, .opponent = true, .driving = false});
        RunSeconds(4);
        const Ref<CameraClearing> clearing = rig->GetComponent<CameraClearing>();
        // The frame is needed after the move, so that the opacity is worked out for the new place.
        // The car stays there, and the plate and the wheels are read for the place of the last
        // call.
        const auto rivalAt = [&](float z) {
            rival->ResetPhysicsAndTransform({LaneX(c.lane), 0, z}, {}, 0);
            RunFrames(1);
            return clearing->OpacityOf(*rival->BaseView->GetObject(), rival->BaseView->WorldBounds());
        };
        EXPECT_EQ(rivalAt(c.gone), 0);
        EXPECT_EQ(clearing->OpacityOfSign(*rival->GetObject()), 0) << "the plate hangs over nothing";
        // The wheels go with the body.
        for (const auto& part : rival->GetObject()->GetComponentsInChildren<MeshRenderer>())
            EXPECT_EQ(clearing->OpacityOf(*part->GetObject(), part->WorldBounds()), 0);
        EXPECT_GT(rivalAt(c.fading), 0);
        EXPECT_LT(rivalAt(c.fading), 1);
        EXPECT_EQ(rivalAt(c.whole), 1);
        EXPECT_EQ(rivalAt(c.whole + 6), 1);
        DestroyNow(rival->GetObject());
    }
}

TEST_F(ChaseCamera, TheFrontViewLooksBackForAWhileInEitherStyle)
{
    const Ref<CarController> car = Chase({.speed = 185});
    for (const bool oldStyle : {false, true}) {
        SCOPED_TRACE(oldStyle);
        rig->OldStyle = oldStyle;
        rig->SwitchCameraDirection(CameraController::CameraViewType::Front);
        // The front view lasts between 4.5 and 5.5 seconds: at first the rig is Distance ahead of
        // the car, a second later the same distance behind it.
        RunSeconds(4.5f);
        EXPECT_NEAR(rig->Position().z - car->Position().z, rig->ThirdPersonSettings.Distance, 0.1f);
        EXPECT_NEAR(OnScreen(car->Position()).x, 0.5f, 0.01f);
        RunSeconds(1);
        EXPECT_NEAR(car->Position().z - rig->Position().z, rig->ThirdPersonSettings.Distance, 0.1f);
        // Checks both ways: the old style holds the car at the middle of the screen's height, the
        // other must not.
        EXPECT_EQ(std::abs(OnScreen(car->Position()).y - 0.5f) < 0.01f, oldStyle);
    }
}

TEST_F(ChaseCamera, ATunnelLowersTheTopDownViewAndThePopupMovesOnFromIt)
{
    WriteResource("Fixtures/Tunnel.xml", R"(<Object>
        <Object><CameraSwitchController DisabledImage="#marker" CameraIndexText="#number"/></Object>
        <Object id="marker"/><Label id="number"/>
        <Object position="0 0 60"><BoxCollider isTrigger="true" size="30 8 40"/><CameraHeightTrigger regionHeight="9"/></Object>
        </Object>)");
    const Ref<CarController> car = Chase({.speed = 185});
    // The player has chosen the view from above; without a choice a race starts on the chase view.
    GameOptions::SetActiveCameraIndex(CameraSwitchController::TopDownView);
    const auto views = Instantiate("Fixtures/Tunnel")->GetComponentInChildren<CameraSwitchController>();
    // The trigger is 40 long and centred on z 60, so it spans 40 to 80; the three places lie
    // before, in and after it.
    for (const auto& [z, inside] : {std::pair{20.0f, false}, {60.0f, true}, {100.0f, false}}) {
        ASSERT_TRUE(RunUntil([&, z = z] { return car->Position().z > z; }));
        EXPECT_EQ(rig->height, inside ? 9 : rig->TopDownSettings.Height) << z;
        EXPECT_EQ(views->IsActiveAndEnabled(), !inside) << z;
    }

    const auto popup = Object::Create("Popup")->AddComponent<CameraViewPopController>();
    EXPECT_EQ(Time::Scale(), 0);
    popup->SelectThirdPerson();
    RunFrames(1);
    EXPECT_FALSE(popup);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(rig->ThirdPerson);
}

TEST_F(ChaseCamera, BadWeatherIsSnowOnAWinterTrackAndElseRain)
{
    const auto falls = [&](std::string_view name) { return rig->GetObject()->Find(name)->IsActiveSelf(); };
    rig->SetWeatherConditionState(1);
    EXPECT_FALSE(falls("Rain"));
    rig->SetWeatherConditionState(0);
    EXPECT_TRUE(falls("Rain"));
    EXPECT_FALSE(falls("Snow"));

    RaceSettings::selectedLootInfo = std::make_shared<RaceInfo>();
    RaceSettings::selectedLootInfo->CurrentTrack.key = std::make_shared<TrackPreset>();
    RaceSettings::selectedLootInfo->CurrentTrack.key->isWinter = true;
    rig->SetWeatherConditionState(0);
    EXPECT_TRUE(falls("Snow"));
}

TEST_F(ChaseCamera, TheMirrorCameraOutlivesItsCarAndDrawsOnlyWhenSeen)
{
    const auto mirror = Instantiate<RearMirrorController>("Game/RearMirror");
    const Ref<CarController> car = Chase({.driving = false});
    const auto draws = [&] { return rig->rearCamera->IsActiveAndEnabled(); };
    mirror->InitRearCamera();
    EXPECT_TRUE(draws());
    EXPECT_LT(rig->rearCamera->GetObject()->Forward().z, -0.99f);

    mirror->SetActive(false);
    EXPECT_FALSE(draws());
    mirror->SetActive(true);
    SettingsProfile::SetIsMirrorVisible(false);
    mirror->SetHealthBarParent(false);
    mirror->SetMirrorVisibility(true);
    EXPECT_FALSE(draws());
    // The setting overrules the request above to show the mirror, and switching it on again is
    // enough to start the drawing.
    SettingsProfile::SetIsMirrorVisible(true);
    EXPECT_TRUE(draws());

    Destroy(car->GetObject());
    // The rear camera must not go down with the car it looked back from. It stops drawing until it
    // is set up again for the next car.
    RunFrames(2);
    ASSERT_TRUE(rig->rearCamera);
    EXPECT_FALSE(draws());
    Chase({.driving = false});
    mirror->InitRearCamera();
    EXPECT_TRUE(draws());
}

TEST_F(ChaseCamera, TheMissileWarningRisesUntilTheMissileHasPassed)
{
    const auto mirror = Instantiate<RearMirrorController>("Game/RearMirror");
    const Ref<AudioSource> beep = mirror->GetComponentInChildren<AudioSource>();
    Chase({.driving = false});
    const Ref<MeshRenderer> missile = Object::Create("Missile")->AddComponent<MeshRenderer>();
    mirror->PlayerMissileWarningActivate(missile);
    // The expected values fit 3 minus the distance / 50, with the distance capped at 50: five
    // behind gives 2.9, and 50 and 120 both give 2. Once past the player the sound stops and its
    // pitch is back at 1.
    for (const auto& [z, pitch] : {std::pair{-50.0f, 2.0f}, {-120.0f, 2.0f}, {-5.0f, 2.9f}, {5.0f, 1.0f}}) {
        missile->GetObject()->SetPosition({0, 0, z});
        RunFrames(1);
        EXPECT_NEAR(beep->Pitch(), pitch, 0.01f) << z;
        EXPECT_EQ(beep->IsPlaying(), z < 0) << z;
    }
}

TEST_F(ChaseCamera, ARearIndicatorShowsOnTheSideOfAnOpponentBehind)
{
    const Ref<CarController> player = Chase({.driving = false});
    const Ref<CarController> behind = road.AddCar({.lane = 1, .z = -20, .opponent = true, .driving = false});
    road.AddCar({.z = 30, .opponent = true, .driving = false});
    // Made first to stand for the manager of an earlier stage; it has to be gone once the second
    // one is in use.
    const auto lastStages = Instantiate<RearSensorManager>("Game/RearSensors");
    const auto sensors = Instantiate<RearSensorManager>("Game/RearSensors");
    sensors->InitSensor(GameController::AllCars());
    RunSeconds(2);
    EXPECT_FALSE(lastStages);

    const Ref<MeshRenderer> marker = sensors->EnemyIndicators[0]->Indicator;
    EXPECT_TRUE(marker->IsActiveAndEnabled());
    EXPECT_LT(marker->Position().x, player->Position().x - 3);
    EXPECT_FALSE(sensors->EnemyIndicators[1]->Indicator->IsActiveAndEnabled());
    Destroy(behind->GetObject());
    RunFrames(2);
    EXPECT_FALSE(marker->IsActiveAndEnabled());
}

} // namespace
