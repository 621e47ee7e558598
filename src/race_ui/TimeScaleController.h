#pragma once

#include "engine/scene/Time.h"

/// Freezes the race behind popups and lessons. It remembers one earlier time scale.
class TimeScaleController {
public:
    static void SetTimeScale(float targetTimeScale)
    {
        previousTimeScale = Time::Scale();
        Time::SetScale(targetTimeScale);
    }

    inline static float previousTimeScale = 1;
};
