/*
 * Watches the player's last metres and slows time when another car is close. OnEnable() takes the
 * player's record from the race, OnFrame() tests it, and SlowUntilFinish() holds the slow motion
 * and a narrower view over many frames until the car has finished or is gone. If the camera is on
 * another object, the routine leaves `completed` unset, so a later frame can try again.
 */
#include "vehicles/camera/SlowMotionCaptureController.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "race/entity/PositioningCar.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/setup/WorldLoading.h"
#include "race_ui/GameUiController.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/physics/CarController.h"

REFLECT(SlowMotionCaptureController)

namespace {

/// Metres before the line, and between the two cars.
constexpr float FinishStretch = 25;
constexpr float CloseGap = 9;
constexpr float SlowTimeScale = 0.25f;
constexpr float ZoomSeconds = 0.4f;
constexpr float ThirdPersonZoom = 10;
constexpr float OtherViewsFov = 40;
constexpr float FovAfterFinish = 70;

void DisableFastForward()
{
    const Ref<GameUiController> ui = GameUiController::Instance();
    if (const Ref<Object> button = ui && ui->InGameMenu ? ui->InGameMenu->FindDescendant("fastForwardButton") : nullptr)
        button->GetComponent<Button>()->SetEnabled(false);
}

} // namespace

void SlowMotionCaptureController::OnEnable()
{
    // Without a race or a record the pointer stays as it was; IsCloseFinish() copes with an empty
    // one.
    if (GameController::RaceEntity)
        if (const auto record = GameController::RaceEntity->RecordOf(GameController::PlayerCar()))
            playerCarStatistics = record;
}

void SlowMotionCaptureController::OnFrame()
{
    if (!completed && IsCloseFinish())
        StartRoutine(SlowUntilFinish());
}

bool SlowMotionCaptureController::IsCloseFinish() const
{
    if (!playerCarStatistics || !playerCarStatistics->PositioningCar || !GameController::RaceEntity)
        return false;
    const PositioningCar& player = *playerCarStatistics->PositioningCar;
    const int laps = WorldLoading::LapsCount();
    const float progress = player.GetSafeResetDistance();
    // Progress is compared with the length of the whole race, not of one lap: for 3 laps of 400 m
    // it must exceed 1175.
    if (playerCarStatistics->CurrentLap() != laps || progress <= player.LapLength() * float(laps) - FinishStretch)
        return false;
    // The rival may be ahead or behind, but must be on the last lap too. The player's own record
    // is left out, as its gap of 0 would always pass.
    return std::ranges::any_of(GameController::RaceEntity->CarsStatistics, [&](const auto& other) {
        return other != playerCarStatistics && other->PositioningCar && other->CurrentLap() == laps &&
               std::abs(other->PositioningCar->GetSafeResetDistance() - progress) < CloseGap;
    });
}

Routine SlowMotionCaptureController::SlowUntilFinish()
{
    const Ref<CameraController> camera = CameraController::Instance();
    if (!camera || camera->target != playerCarStatistics->Car->GetObject())
        co_return;
    camera->isSlowMotion = true;
    // Set before the wait, or OnFrame() would start another routine in each frame of the slow
    // stretch.
    completed = true;
    DisableFastForward();
    GameController::Instance()->SetFastForward(SlowTimeScale);
    // The chase view narrows by 10 degrees from its own setting, say from 60 to 50; the others go
    // to a fixed 40.
    const bool chasing = camera->ThirdPerson && !camera->OldStyle;
    const float fov = chasing ? float(camera->ThirdPersonSettings.ConstantFOV) - ThirdPersonZoom : OtherViewsFov;
    Tween::FieldOfView(camera->carCamera, fov, ZoomSeconds);

    // A car that is gone ends the wait too, or the race would stay slow.
    co_await Until([this] { return !playerCarStatistics->Car || playerCarStatistics->IsFinished(); });
    camera->isSlowMotion = false;
    Tween::FieldOfView(camera->carCamera, FovAfterFinish, ZoomSeconds);
    GameController::Instance()->SetFastForward(1);
}
