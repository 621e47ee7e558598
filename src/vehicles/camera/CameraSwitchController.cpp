/*
 * Cycles the player's race camera through the views and keeps what depends on the view in step:
 * camera settings, near clip, shadows, mirror, rear indicators and label. The start of a race and
 * a press of the button both set CurrentCameraIndex and end in SetCameraIndex(), which runs the
 * top-down or the third-person set-up. ZoomIn() and ZoomOut() only store targets and raise a
 * static flag; OnFrame() then moves the camera's live values towards them. ResetZoom(), called at
 * the finish or on quitting, ends zooming in a third-person view.
 */
#include "vehicles/camera/CameraSwitchController.h"

#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/ui/Label.h"
#include "menu/loading/QuitGamePopup.h"
#include "race/entity/PositioningCar.h"
#include "race/flow/GameController.h"
#include "race/flow/GameOptions.h"
#include "vehicles/camera/RearMirrorController.h"
#include "vehicles/camera/RearSensorManager.h"
#include "vehicles/physics/CarController.h"

REFLECT(CameraSwitchController, FIELDS(DisabledImage, CameraIndexText, FovOffset, DistanceOffset, HeightOffset),
        HANDLERS(ToggleCameraSwitch))

namespace {

// Indexed by View: 1.5 for top-down, 1 for manual, 3 for automatic.
constexpr float NearClips[CameraSwitchController::ViewCount] = {1.5f, 1, 3};
constexpr float ZoomHoldDuration = 0.1f;
constexpr float ZoomAnimDuration = 0.25f;
constexpr float TopDownShadowDistance = 120;
constexpr float ThirdPersonShadowDistance = 50;

void ShowMirror(bool shown)
{
    if (const Ref<RearMirrorController> mirror = RearMirrorController::Instance())
        mirror->SetMirrorVisibility(shown);
}

} // namespace

void CameraSwitchController::OnWake()
{
    // The first controller keeps the slot; a later one destroys its whole object.
    if (instance)
        Destroy(GetObject());
    else
        instance = this;
}

// Not at waking: the chase camera's own set-up must come first, so that the stored view wins.
void CameraSwitchController::OnStart()
{
    camController = CameraController::Instance();
    if (const Ref<CarController> player = GameController::PlayerCar())
        player->PositioningCar()->OnFinishRaceAction.Add(this, &CameraSwitchController::ResetZoom);
    QuitGamePopup::OnQuitMenu.Add(this, &CameraSwitchController::ResetZoom);
    SetStartCameraSettings();
}

void CameraSwitchController::ToggleCameraSwitch()
{
    ++ClickCount;
    // Wraps round: from the automatic view, 2, the next is (2 + 1) % 3 = 0, the top-down one.
    CurrentCameraIndex = (CurrentCameraIndex + 1) % ViewCount;
    GameOptions::SetActiveCameraIndex(CurrentCameraIndex);
    SetCameraIndex();
}

// Until the player picks a view, a race starts on the chase view.
void CameraSwitchController::SetStartCameraSettings()
{
    const int stored = GameOptions::HasActiveCameraIndex() ? GameOptions::ActiveCameraIndex() : AutomaticView;
    // A stored number outside 0 to 2 falls back to the automatic view, since it would otherwise
    // index past the end of NearClips.
    CurrentCameraIndex = stored >= 0 && stored < ViewCount ? stored : AutomaticView;
    SetCameraIndex();
}

void CameraSwitchController::SetCameraIndex()
{
    if (CurrentCameraIndex == TopDownView)
        SetTopDownCamera();
    else
        SetThirdPersonCamera(camController->ThirdPersonSettings);
    // Set after the view's own set-up, so OnCameraSwitched listeners already see the new index but
    // still the former ManualDriving.
    ManualDriving = CurrentCameraIndex == ManualView;
    DisabledImage->SetActive(!ManualDriving);
    camController->carCamera->nearClip = NearClips[CurrentCameraIndex];
    CameraIndexText->SetText(std::to_string(CurrentCameraIndex + 1));
}

void CameraSwitchController::SetTopDownCamera()
{
    camController->ThirdPerson = false;
    camController->carCamera->nearClip = NearClips[TopDownView];
    camController->SetCameraSettings(camController->TopDownSettings);
    camController->StopSpeedLines();
    // OnFrame() does not check the view, so a zoom left running would go on writing its distance
    // and height over the top-down settings.
    EndZoom();
    ShowMirror(false);
    if (const Ref<RearSensorManager> sensors = RearSensorManager::Instance())
        sensors->SetIndicatorVisibility(false);
    cameraType = CameraTypeKestrun::TopDown;
    RevertShadowSettings();
    OnCameraSwitched.SafeInvoke();
}

void CameraSwitchController::SetThirdPersonCamera(const CameraController::CameraSettings& settings)
{
    camController->ThirdPerson = true;
    camController->SetCameraSettings(settings);
    if (const Ref<RearSensorManager> sensors = RearSensorManager::Instance())
        sensors->ToggleIndicators(true);
    cameraType = CameraTypeKestrun::ThirdPerson;
    ShowMirror(CurrentCameraIndex == ManualView);
    IncreaseShadowQuality();
    OnCameraSwitched.SafeInvoke();
}

void CameraSwitchController::RevertShadowSettings()
{
    Quality::shadowDistance = TopDownShadowDistance;
    Quality::shadowResolution = ShadowResolution::Low;
}

void CameraSwitchController::IncreaseShadowQuality()
{
    Quality::shadowDistance = ThirdPersonShadowDistance;
    Quality::shadowResolution = ShadowResolution::Medium;
}

void CameraSwitchController::ZoomOut()
{
    BeginZoom(true);
}

void CameraSwitchController::ZoomIn()
{
    BeginZoom(false);
}

// Targets are counted from the plain third-person settings, not from where the camera is now, so
// repeated calls do not add up. With a plain distance of 6 and the default offset, zooming out
// aims at 16 and zooming in at 6.
void CameraSwitchController::BeginZoom(bool outwards)
{
    if (CurrentCameraIndex != ManualView || !_RaceOngoing)
        return;
    const CameraController::CameraSettings& plain = camController->ThirdPersonSettings;
    _NewFov = plain.ConstantFOV + (outwards ? FovOffset : 0);
    _NewDistance = plain.Distance + (outwards ? DistanceOffset : 0);
    _NewHeight = plain.Height + (outwards ? HeightOffset : 0);
    // Must come before the flags are set, because it clears both of them along with the timers.
    EndZoom();
    InZoomOut = outwards;
    InZoom = !outwards;
}

void CameraSwitchController::EndZoom()
{
    InZoom = InZoomOut = false;
    _ZoomHoldTimer = _ZoomAnimTimer = 0;
}

void CameraSwitchController::ResetZoom()
{
    if (!camController->ThirdPerson || camController->OldStyle)
        return;
    _RaceOngoing = false;
    EndZoom();
    camController->SetCameraSettings(camController->ThirdPersonSettings);
}

void CameraSwitchController::OnFrame()
{
    if (!_RaceOngoing || !(InZoom || InZoomOut))
        return;
    _ZoomHoldTimer += Time::Delta();
    // Only zooming out waits, so a ZoomIn() within the first 0.1 seconds calls it off before the
    // camera has moved.
    if (InZoomOut && _ZoomHoldTimer < ZoomHoldDuration)
        return;
    _ZoomAnimTimer += Time::Delta();

    // Blends from the current values, not from those at the start, so the growing share closes the
    // gap faster than an even run would. The field of view is cut to whole degrees: from 60
    // towards 70, a share of 0.06 gives 60.6 and stays at 60.
    const float share = _ZoomAnimTimer / ZoomAnimDuration;
    CameraController& camera = *camController;
    camera.ConstantFieldOfView = int(Math::Lerp(float(camera.ConstantFieldOfView), float(_NewFov), share));
    camera.distance = Math::Lerp(camera.distance, _NewDistance, share);
    camera.height = Math::Lerp(camera.height, _NewHeight, share);
    if (share > 1)
        EndZoom();
}
