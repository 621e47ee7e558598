/*
 * Paints a camera's target texture across its own rectangle, and paints nothing while the camera
 * or its texture is absent.
 */
#include "engine/ui/CameraView.h"

#include "engine/render/Camera.h"
#include "engine/ui/draw/Painter.h"

REFLECT(CameraView, OPTIONAL(camera))

void CameraView::Paint(Painter& painter)
{
    const Rect rect = Layout().LocalRect();
    if (const Texture* picture = camera ? camera->TargetTexture() : nullptr)
        painter.Quad(rect, {picture, {{0, 0}, {1, 1}}}, {GetColor(), gradient, rect.max.y, rect.min.y});
}
