/*
 * Checks the arrow-key lesson, which stops time until the right key is pressed, and hold-to-drive,
 * which drains a car's torque multiplier while no finger is down. The fixture builds a small arrow
 * screen from XML, passes its parts to a disabled GamePlayUi and starts the lesson through
 * DrivingTypeChanged, so an ArrowLesson test begins with the first freeze still to come. Lesson
 * progress is read from Time::Scale and the car's assigned lane.
 */
#include "core/settings/SettingsProfile.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "race/entity/PositioningCar.h"
#include "race/stage/StageController.h"
#include "race_ui/GamePlayUi.h"
#include "support/Harness.h"
#include "support/TestRoad.h"
#include "vehicles/camera/CameraSwitchController.h"
#include "vehicles/driving/CarStrafing.h"
#include "vehicles/driving/DrivingTypeControl.h"

namespace {

class ArrowLesson : public testing::Test {
protected:
    void SetUp() override
    {
        WriteResource("Fixtures/Arrows.xml", R"(
            <Object use="Kit/Screen">
              <DrivingTypeControl OverTakeLayer="Car" directionInstructionPanel="#lesson"/>
              <Object name="Arrows">
                <Object name="Left" use="Kit/PrimaryButton" at="-400 0" key="Left"/>
                <Object name="Right" use="Kit/PrimaryButton" at="400 0" key="Right"/>
              </Object>
              <Object id="lesson" use="Game/Lessons/Direction"/>
            </Object>)");
        const Ref<Object> screen = Instantiate("Fixtures/Arrows");
        ui = screen->AddComponent<GamePlayUi>();
        ui->SetEnabled(false);
        ui->LeftRigthControlObject = screen->FindDescendant("Arrows");
        ui->LeftArrowButton = screen->FindDescendant("Left")->GetComponent<Button>();
        ui->RightArrowButton = screen->FindDescendant("Right")->GetComponent<Button>();
        car = road.AddCar();
        car->GetObject()->AddComponent<CarStrafing>();
        RunFrames(1);
        // The type has to be set first, because DrivingTypeChanged takes no argument and works
        // from the object's state.
        DrivingTypeControl::Instance->DriveType = DrivingTypeControl::DrivingType::Arrow;
        DrivingTypeControl::Instance->DrivingTypeChanged();
    }

    /// The lane as it is while the key is still down.
    int Press(Key key)
    {
        // Two frames let the press reach the car before the lane is read, and two more after the
        // release keep this press apart from the next.
        InputFeed::KeyDown(key);
        RunFrames(2);
        const int lane = car->DriftAIControlComponent->assignedLaneType();
        InputFeed::KeyUp(key);
        RunFrames(2);
        return lane;
    }

    // Needs both stopped time and the tutorial flag, so an ordinary pause does not count. A false
    // result means that 2.2 seconds went by without a freeze.
    static bool Freezes()
    {
        return RunUntil([] { return Time::Scale() == 0 && StageController::InTutorial; }, 2.2f);
    }

    // Declared first, so the road is built before the references below and destroyed after them.
    TestRoad road;
    Ref<GamePlayUi> ui;
    Ref<CarController> car;
};

} // namespace

TEST_F(ArrowLesson, WaitsForTheRightArrowThenTheLeftAndRunsOnce)
{
    ASSERT_TRUE(Freezes());
    // Left is the wrong key at this step, so time stays stopped. Right then moves the car to lane
    // -1 and restarts time, and the second freeze waits for Left, which brings it back to 0.
    Press(Key::Left);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Press(Key::Right), -1);
    EXPECT_EQ(Time::Scale(), 1);
    ASSERT_TRUE(Freezes());
    EXPECT_EQ(Press(Key::Left), 0);

    // Asking for the lesson again must not freeze the game, so the next Left is plain steering
    // from lane 0 to 1. Once the stage is completed, Right no longer moves the car and the lane
    // stays 1.
    DrivingTypeControl::Instance->DrivingTypeChanged();
    EXPECT_FALSE(Freezes());
    EXPECT_EQ(Press(Key::Left), 1);
    StageController::OnStageCompleted.SafeInvoke();
    EXPECT_EQ(Press(Key::Right), 1);
}

TEST_F(ArrowLesson, ChangingTheSchemeDoesNotLeaveTheGameFrozen)
{
    ASSERT_TRUE(Freezes());
    // Switching to swipe during the freeze has to restart time and leave the right arrow under its
    // own group, with no later freeze.
    SettingsProfile::SetIsSwipeControl(true);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(ui->RightArrowButton->GetObject()->Parent(), ui->LeftRigthControlObject);
    EXPECT_FALSE(Freezes());
}

TEST(HoldToDrive, ALiftedFingerDrainsTheTorqueAfterTwoSecondsAndHoldingRestoresIt)
{
    WriteResource("Fixtures/ManualCar.xml", R"(
        <Object use="Cars/RaceCar"><CarManualDriving IndicatorPrefab="Effects/Car/AimIndicator"/></Object>)");
    TestRoad road;
    const Ref<CarController> car = road.AddCar({.path = "Fixtures/ManualCar"});
    const Ref<CameraSwitchController> views = Object::Create("Views")->AddComponent<CameraSwitchController>();
    views->SetEnabled(false);
    views->ManualDriving = true;
    // No finger is down here either, yet the multiplier stays at 1: the drain starts only after
    // FinishTriggered.
    RunSeconds(4);
    EXPECT_EQ(car->ThirdPersonMultiplier, 1);

    car->PositioningCar()->FinishTriggered.SafeInvoke();
    // With two seconds of grace, the remaining half second takes the multiplier from 1 to 0.5. Two
    // seconds later it rests at 0.1 instead of reaching 0, and a finger brings it back to 1 within
    // 0.2 seconds.
    RunSeconds(2.5f);
    EXPECT_NEAR(car->ThirdPersonMultiplier, 0.5f, 0.03f);
    RunSeconds(2);
    EXPECT_NEAR(car->ThirdPersonMultiplier, 0.1f, 0.02f);
    InputFeed::FingerDown({100, 100});
    RunSeconds(0.2f);
    EXPECT_EQ(car->ThirdPersonMultiplier, 1);
}
