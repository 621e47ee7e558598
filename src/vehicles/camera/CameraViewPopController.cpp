/*
 * Carries out the popup's answer: third person first moves the camera on by one view, and either
 * choice then sets the time scale to 1 and destroys the popup.
 */
#include "vehicles/camera/CameraViewPopController.h"

#include "vehicles/camera/CameraSwitchController.h"

REFLECT(CameraViewPopController, HANDLERS(SelectThirdPerson, SelectTopDown, RevertTimeScale))

void CameraViewPopController::SelectThirdPerson()
{
    if (const Ref<CameraSwitchController> views = CameraSwitchController::Instance())
        views->ToggleCameraSwitch();
    RevertTimeScale();
}

void CameraViewPopController::RevertTimeScale()
{
    Time::SetScale(1);
    Destroy(GetObject());
}
