#pragma once

#include "engine/scene/Component.h"

/// Chooses lights and shadows to suit the device, once for the process.
class PerformanceManager : public Component {
    COMPONENT(PerformanceManager, Component)

public:
    static void ApplyQuality(int graphicsMemoryMb);

private:
    void OnWake() override;

    inline static bool chosen = false;
};
