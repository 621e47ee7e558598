/*
 * Changes the camera while the player's car is inside the region and undoes most of it on the way
 * out. Entry stores the height that exit puts back in the top-down view. The view switch is hidden
 * in between, so that both ends normally meet the same view.
 */
#include "vehicles/camera/CameraHeightTrigger.h"

#include "engine/render/Camera.h"
#include "race/flow/GameController.h"
#include "vehicles/camera/CameraSwitchController.h"
#include "vehicles/physics/CarController.h"

REFLECT(CameraHeightTrigger, FIELDS(regionHeight))

namespace {

constexpr float OldStyleDrop = 5;
constexpr float OldStyleNearClipInside = 6;
constexpr float OldStyleNearClipOutside = 10;

bool IsPlayer(const Collider& collider)
{
    // The collider may sit on a child of the car, so the car is looked for among its parents.
    const Ref<CarController> car = collider.GetComponentInParent<CarController>();
    return car && car->IsDrivenByPlayer();
}

void ShowSkyDome(bool shown)
{
    if (const Ref<Object>& dome = GameController::Instance()->SkyDome)
        dome->SetActive(shown);
}

void ShowViewSwitch(bool shown)
{
    if (const Ref<CameraSwitchController> views = CameraSwitchController::Instance())
        views->SetActive(shown);
}

} // namespace

void CameraHeightTrigger::OnTriggerEnter(Collider& other)
{
    if (!IsPlayer(other))
        return;
    CameraController& camera = *CameraController::Instance();
    // Must be read before the branches below overwrite the height.
    defaultHeight = camera.height;
    if (!camera.ThirdPerson) {
        camera.height = regionHeight;
        ShowSkyDome(true);
    } else if (camera.OldStyle) {
        // Brings the near plane in from 10 to 6, so that things closer to the lowered camera are
        // still drawn. A height of 40 becomes 35.
        camera.carCamera->nearClip = OldStyleNearClipInside;
        camera.height = defaultHeight - OldStyleDrop;
    }
    ShowViewSwitch(false);
}

// An old-style third-person camera stays low, which is meant.
void CameraHeightTrigger::OnTriggerExit(Collider& other)
{
    if (!IsPlayer(other))
        return;
    CameraController& camera = *CameraController::Instance();
    if (!camera.ThirdPerson) {
        camera.height = defaultHeight;
        ShowSkyDome(false);
    } else if (camera.OldStyle) {
        camera.carCamera->nearClip = OldStyleNearClipOutside;
    }
    ShowViewSwitch(true);
}
