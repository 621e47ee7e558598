/*
 * Scales the marker with its distance from the camera: at 90 metres and a fullSizeDistance of 45
 * it doubles.
 */
#include "abilities/boosters/TargetMarker.h"

#include "engine/render/Camera.h"

REFLECT(TargetMarker, FIELDS(fullSizeDistance))

void TargetMarker::OnLateFrame()
{
    if (const Ref<Camera> camera = Camera::Main())
        GetObject()->SetLocalScale(std::max(1.0f, glm::distance(camera->Position(), Position()) / fullSizeDistance));
}
