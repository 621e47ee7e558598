#include "tutorial/intro/TutorialNamePlate.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "tutorial/intro/TutorialCamera.h"
#include "tutorial/intro/TutorialTimelineController.h"
#include "vehicles/physics/CarController.h"

REFLECT(TutorialNamePlate, FIELDS(NamePlate), OPTIONAL(SmoothSpeed, RacerCar))

void TutorialNamePlate::OnLateFrame()
{
    // The scene's camera follows the cars; the backdrop's stands behind it for when it is gone.
    const Ref<TutorialTimelineController> controller = TutorialTimelineController::Instance();
    const Ref<Camera> camera =
        controller && controller->tutorialCamera ? controller->tutorialCamera->GetComponent<Camera>() : Camera::Main();
    if (!camera || !RacerCar)
        return;
    _carPosition = camera->WorldToScreenPoint(RacerCar->Position()) + Vec3{0, VerticalOffset, 0};
    // The plate lies on the overlay's plane, where positions are screen pixels.
    _carPosition.z = 0;
    const Vec3 from = GetObject()->Position();
    const float share = std::clamp(SmoothSpeed * Time::RealDelta(), 0.0f, 1.0f);
    GetObject()->SetPosition(from + (_carPosition - from) * share);
}
