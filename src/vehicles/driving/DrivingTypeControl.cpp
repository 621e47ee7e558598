/*
 * Chooses between swipe and arrow steering, shows or hides the arrow buttons to match, and runs a
 * short lesson on them. A settings change goes through SetPlayerDrivingType to DrivingTypeChanged,
 * which first clears away the arrows and any lesson, then builds them up again if arrows are in
 * force. The lesson is a routine that freezes time until the right button is pressed. The button
 * handlers and the routine meet in awaitedArrow and isArrowPressed, and a set awaitedArrow means
 * that an instruction is on screen and time is stopped.
 */
#include "vehicles/driving/DrivingTypeControl.h"

#include "core/profile/ZorvathsProfile.h"
#include "core/settings/SettingsProfile.h"
#include "engine/ui/Button.h"
#include "race/flow/GameController.h"
#include "race/stage/StageController.h"
#include "race_ui/GamePlayUi.h"
#include "race_ui/TimeScaleController.h"
#include "tutorial/DirectionInstructionPanel.h"
#include "vehicles/driving/CarStrafing.h"
#include "vehicles/physics/CarController.h"

// A scene without the lesson's panel has no lesson.
REFLECT(DrivingTypeControl, FIELDS(OverTakeLayer),
        OPTIONAL(directionInstructionPanel, LeftRigthControlObject, LeftArrowButton, RightArrowButton))

namespace {

constexpr float SecondsBeforeInstruction = 2;

} // namespace

void DrivingTypeControl::OnWake()
{
    // The first control to wake keeps the place, and a later one removes itself.
    if (Instance)
        Destroy(Ref<Component>(this));
    else
        Instance = this;
}

void DrivingTypeControl::OnStart()
{
    // None means that no scheme is in force yet, so choosing arrows before the start shows
    // nothing.
    DriveType = DrivingType::None;
    SetPlayerDrivingType(SettingsProfile::IsSwipeControl());
    SettingsProfile::OnControlChanged.Add(this, &DrivingTypeControl::SetPlayerDrivingType);
    StageController::OnStageCompleted.Add(this, &DrivingTypeControl::DeActivateArrows);
}

void DrivingTypeControl::SetPlayerDrivingType(bool isSwipe)
{
    CurrentDriveType = isSwipe ? DrivingType::Swipe : DrivingType::Arrow;
    // Outside a running stage only the choice is stored. With arrows chosen before the start,
    // CurrentDriveType is Arrow while DriveType stays None.
    if (StageController::IsStageRunning())
        DriveType = CurrentDriveType;
    DrivingTypeChanged();
}

void DrivingTypeControl::DrivingTypeChanged()
{
    DeActivateArrows();
    if (DriveType == DrivingType::Arrow)
        SetNormalArrow();
}

// A lesson left running would freeze the game to wait for an arrow that is no longer there.
void DrivingTypeControl::DeActivateArrows()
{
    StopLesson();
    if (const Ref<Object> arrows = ArrowsParent())
        arrows->SetActive(false);
}

Ref<Object> DrivingTypeControl::ArrowsParent() const
{
    if (const Ref<GamePlayUi> ui = GamePlayUi::Instance())
        return ui->LeftRigthControlObject;
    return LeftRigthControlObject;
}

Ref<Button> DrivingTypeControl::Arrow(bool isLeft) const
{
    // Must pick its source by the same test as ArrowsParent, or a button could be put back under
    // the wrong parent after its instruction.
    if (const Ref<GamePlayUi> ui = GamePlayUi::Instance())
        return isLeft ? ui->LeftArrowButton : ui->RightArrowButton;
    return isLeft ? LeftArrowButton : RightArrowButton;
}

void DrivingTypeControl::ArrowControl(bool isLeft)
{
    const Ref<CarController> player = GameController::PlayerCar();
    if (const Ref<CarStrafing> strafing = player ? player->GetComponent<CarStrafing>() : nullptr)
        strafing->Swipe(isLeft);
}

void DrivingTypeControl::SetNormalArrow()
{
    StopLesson();
    if (!ArrowsParent())
        return;
    ShowArrows();
    // The lesson is marked as made when it begins, not when it ends, so one that is cut short does
    // not start again from this control.
    if (ZorvathsProfile::IsOnboardingCompleted() || StageController::isOnbardingFinishedFirstStage ||
        isMadeArrowTutorial || !directionInstructionPanel)
        return;
    isMadeArrowTutorial = true;
    swipeCorotine = StartRoutine(TeachArrows());
}

// Needs a parent to show, which SetNormalArrow has checked.
void DrivingTypeControl::ShowArrows()
{
    ArrowsParent()->SetActive(true);
    for (const bool isLeft : {true, false}) {
        const Ref<Button> arrow = Arrow(isLeft);
        arrow->SetActive(true);
        arrow->clickOnPress = true;
        arrow->OnClick.Set(this, [this, isLeft, arrow] {
            // The flag only ever goes up here. Pressing the other arrow still steers the car but
            // does not finish the instruction.
            isArrowPressed = isArrowPressed || arrow == awaitedArrow;
            ArrowControl(isLeft);
        });
    }
}

Routine DrivingTypeControl::TeachArrows()
{
    co_await TeachArrow(Arrow(false), "Press <color=yellow>Right Arrow</color> To Turn Right");
    co_await TeachArrow(Arrow(true), "Press <color=yellow>Left Arrow</color> To Turn Left");
}

Routine DrivingTypeControl::TeachArrow(Ref<Button> arrow, std::string text)
{
    co_await Seconds(SecondsBeforeInstruction);
    // Set only after the delay, and the flag is cleared with it, so presses made before the
    // instruction appears do not count.
    awaitedArrow = arrow;
    isArrowPressed = false;
    StageController::InTutorial = true;
    directionInstructionPanel->SetDirectionTutorail(arrow->GetObject(), text);
    directionInstructionPanel->SetActive(true);
    TimeScaleController::SetTimeScale(0);

    // Waits for a condition and not for a time, because the time scale is 0 by now.
    co_await Until([this] { return isArrowPressed; });
    EndInstruction();
}

void DrivingTypeControl::StopLesson()
{
    // The routine is stopped first, so that it cannot go on to the next arrow; an instruction
    // already on screen is then undone by hand.
    swipeCorotine.Stop();
    if (awaitedArrow)
        EndInstruction();
}

void DrivingTypeControl::EndInstruction()
{
    // Emptying awaitedArrow here keeps a later StopLesson from ending the same instruction twice.
    Object& arrow = *std::exchange(awaitedArrow, nullptr)->GetObject();
    StageController::InTutorial = false;
    arrow.SetParent(ArrowsParent());
    arrow.SetAsFirstSibling();
    directionInstructionPanel->SetActive(false);
    TimeScaleController::SetTimeScale(1);
}
