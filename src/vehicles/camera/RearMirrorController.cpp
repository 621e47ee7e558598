/*
 * Runs the rear-view picture and the missile alarm. InitRearCamera() mounts the rig's rear camera
 * on the player's car and HandleDestroyed() gives it back to the rig, while RefreshCamera() works
 * out from the stored wishes whether picture and camera are on. PlayerMissileWarningActivate()
 * starts the alarm; OnFrame() then raises its pitch as the missile nears, and stops it once the
 * missile is gone or has passed.
 */
#include "vehicles/camera/RearMirrorController.h"

#include "core/settings/SettingsProfile.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CameraView.h"
#include "race/flow/GameController.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/physics/CarController.h"

REFLECT(RearMirrorController, FIELDS(RearMirrorImage, glow, warning, missileWarning),
        OPTIONAL(PlayerHealthPanel, PlayerHealthPanelParentTop, PlayerHealthPanelParentBottom))

namespace {

/// Where the camera sits, in shares of the body's size.
constexpr Vec3 MountShare{0, 0.6f, -0.65f};
constexpr float WarningRange = 100;
constexpr float PitchPerMetre = 0.02f;

Ref<Camera> RearCamera()
{
    const Ref<CameraController> rig = CameraController::Instance();
    return rig ? rig->rearCamera : nullptr;
}

} // namespace

Ref<RearMirrorController> RearMirrorController::Instance()
{
    // The search runs only while nothing is cached; its result is kept for later calls.
    return ins ? ins : ins = Scenes::Find<RearMirrorController>(Hidden::Include);
}

void RearMirrorController::OnWake()
{
    SettingsProfile::OnChangedMirrorVisible.Add(this, &RearMirrorController::InitRearCamera);
}

void RearMirrorController::InitRearCamera()
{
    const Ref<CarController> car = GameController::PlayerCar();
    const Ref<Camera> camera = RearCamera();
    if (car && camera && car->BaseView && SettingsProfile::IsMirrorVisible()) {
        // The former car must lose its handler first, or its end would take the camera off the new
        // car. It also keeps a repeated call for the same car from adding the handler twice.
        if (_CarController)
            _CarController->OnDisabledOrDestroyed.RemoveAll(this);
        _CarController = car;
        car->OnDisabledOrDestroyed.Add(this, &RearMirrorController::HandleDestroyed);

        // The bounds are in the body's own units, and the x scale stands for all three axes. A
        // scaled size of 2 x 1.5 x 4 puts the camera at (0, 0.9, -2.6).
        const Vec3 size = car->BaseView->LocalBounds().Size() * car->BaseView->GetObject()->LocalScale().x;
        Object& mount = *camera->GetObject();
        mount.SetParent(car->GetObject());
        mount.SetLocalPosition(size * MountShare);
        mount.SetLocalEulerAngles({0, 180, 0});
        RearMirrorImage->camera = camera;
    }
    RefreshCamera();
}

void RearMirrorController::HandleDestroyed(Ref<CarController> car)
{
    car->OnDisabledOrDestroyed.RemoveAll(this);
    _CarController = nullptr;
    if (const Ref<Camera> camera = RearCamera(); camera && !GameController::IsApplicationQuitting) {
        // Back to the rig, so that the camera does not go with the car. The rig exists here,
        // because RearCamera() has just found the camera through it.
        camera->GetObject()->SetParent(CameraController::Instance()->GetObject());
        PlayerMissileWarningDeActivate();
        RefreshCamera();
    }
}

void RearMirrorController::SetMirrorVisibility(bool visible)
{
    isWanted = visible;
    RefreshCamera();
}

void RearMirrorController::SetHealthBarParent(bool isTop)
{
    if (PlayerHealthPanel) {
        PlayerHealthPanel->SetParent(isTop ? PlayerHealthPanelParentTop : PlayerHealthPanelParentBottom, false);
        RectOf(PlayerHealthPanel)->Stretch();
    }
    givesWayToHealth = isTop;
    RefreshCamera();
}

void RearMirrorController::RefreshCamera()
{
    const bool shown = _CarController && isWanted && !givesWayToHealth && SettingsProfile::IsMirrorVisible();
    if (!RearMirrorImage)
        return;
    RearMirrorImage->SetActive(shown);
    // The camera hangs on the car, not below this object, so hiding this object would not switch
    // it off by itself. OnDisable() comes here for that.
    if (const Ref<Camera>& camera = RearMirrorImage->camera)
        camera->SetActive(shown && GetObject()->IsActiveInHierarchy());
}

void RearMirrorController::PlayerMissileWarningActivate(Ref<Component> missile)
{
    missileAbility = std::move(missile);
    missileWarning->Play();
    glow->SetActive(true);
    warning->SetActive(true);
}

void RearMirrorController::PlayerMissileWarningDeActivate()
{
    missileAbility = nullptr;
    missileWarning->SetPitch(1);
    missileWarning->Stop();
    glow->SetActive(false);
    warning->SetActive(false);
}

// Gives 2 at 0 m and 0 at 100 m; negative distances count as 0. OnFrame() adds 1, so the alarm
// plays at 1 from 100 m, at 2 from 50 m and at 3 when the missile arrives.
float RearMirrorController::CalculatePitch(float distance)
{
    return 2 - PitchPerMetre * std::max(distance, 0.0f);
}

void RearMirrorController::OnFrame()
{
    if (!warning->IsActiveSelf())
        return;
    const Ref<CarController> player = GameController::PlayerCar();
    // The -1 stands for a missing player or missile, and so ends the alarm just as a missile that
    // has passed does.
    const float behind = player && missileAbility ? player->Position().z - missileAbility->Position().z : -1;
    if (behind < 0)
        PlayerMissileWarningDeActivate();
    else if (behind <= WarningRange)
        missileWarning->SetPitch(1 + CalculatePitch(behind));
}
