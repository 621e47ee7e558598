#pragma once

#include "engine/ui/CanvasScaler.h"

/// Scales a landscape canvas for the screen's shape, and tells the rest of the game what that shape is.
class ZorvathsCanvasScaler : public CanvasScaler {
    COMPONENT(ZorvathsCanvasScaler, CanvasScaler)

public:
    /// 16:10 or squarer.
    inline static bool isTablet = false;
    /// Between that and 2:1.
    inline static bool isMidType = false;
    /// The screen's height over its width.
    inline static float deviceRatio = 0;

private:
    void OnWake() override;
    void OnFrame() override;
    void Adapt();
    void SetTabletUI();

    float adaptedRatio = 0;
};
