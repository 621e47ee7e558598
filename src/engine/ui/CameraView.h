#pragma once

#include "engine/ui/Graphic.h"

class Camera;

/// Shows the picture of a camera that draws into a texture.
class CameraView final : public Graphic {
    COMPONENT(CameraView, Graphic)
public:
    void Paint(Painter& painter) override;

    Ref<Camera> camera;
};
