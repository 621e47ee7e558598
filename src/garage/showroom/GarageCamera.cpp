/*
 * Turns the rig with the first finger on the screen and puts it back to its waking rotation
 * whenever it is enabled.
 */
#include "garage/showroom/GarageCamera.h"

#include "engine/input/Input.h"
#include "engine/ui/UiQuery.h"

REFLECT(GarageCamera, FIELDS(childCamera), OPTIONAL(RotationSensitivity, minAngle, maxAngle))

void GarageCamera::OnWake()
{
    defaultRotation = GetObject()->Rotation();
    defaultChildCameraRotation = childCamera->Rotation();
}

void GarageCamera::OnEnable()
{
    GetObject()->SetRotation(defaultRotation);
}

bool GarageCamera::IsPointerOverUIObject()
{
    return !UiQuery::HitAt(Input::PointerPosition());
}

void GarageCamera::OnFrame()
{
    const std::vector<Finger>& fingers = Input::Fingers();
    if (fingers.empty())
        return;
    const Finger& touch = fingers.front();
    if (touch.IsLifted())
        isStartedOnUI = false;
    else if (touch.state == Finger::State::Began && !IsPointerOverUIObject())
        isStartedOnUI = true;
    // The first test looks at where the finger is now, the flag at where it began. A drag of 20
    // pixels turns the rig 10 degrees about its own up axis.
    if (IsPointerOverUIObject() && !isStartedOnUI) {
        const Ref<Object> rig = GetObject();
        rig->Rotate(rig->Up() * (touch.delta.x * DegreesPerPixel));
    }
}
