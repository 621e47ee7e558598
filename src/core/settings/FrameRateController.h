#pragma once

#include "engine/scene/Component.h"

/// Applies the frame-rate setting when its scene starts.
class FrameRateController : public Component {
    COMPONENT(FrameRateController, Component)

public:
    static void InitFrameRate();

private:
    void OnStart() override { InitFrameRate(); }
};
