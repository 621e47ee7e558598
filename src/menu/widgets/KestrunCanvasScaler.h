#pragma once

#include "engine/ui/CanvasScaler.h"

/// Scales a portrait canvas: the taller the screen, the more its width counts.
class KestrunCanvasScaler : public CanvasScaler {
    COMPONENT(KestrunCanvasScaler, CanvasScaler)

private:
    void OnWake() override;

    float standartCanvasWidth = 720;
    float standartCanvasHeight = 1280;
};
