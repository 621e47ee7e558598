#pragma once

#include "engine/scene/Time.h"

/// Freezes the race behind popups and lessons. It remembers one earlier time scale.
class TimeScaleController {
public:
    static float CurrentTimeScale() { return Time::Scale(); }

    /// A standstill is never remembered, or a freeze begun during another could not be ended.
    static void SetTimeScale(float targetTimeScale)
    {
        if (Time::Scale() > 0)
            previousTimeScale = Time::Scale();
        Time::SetScale(targetTimeScale);
    }

    static void SetPreviousTimeScale() { Time::SetScale(previousTimeScale); }

    inline static float previousTimeScale = 1;
};
