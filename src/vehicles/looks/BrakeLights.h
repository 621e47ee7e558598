#pragma once

#include "engine/scene/Component.h"

class CarController;
class Glow;

/// Lights the glows beneath it while its car brakes or sharply slows.
class BrakeLights : public Component {
    COMPONENT(BrakeLights, Component)

    void OnWake() override;
    void OnPhysicsStep() override;

    /// A driver only taps the brake; the lamps stay on for this many seconds more, or they would flicker.
    float afterglow = 0.25f;

    Ref<CarController> car;
    std::vector<Ref<Glow>> lamps;
    float lastSpeed = 0;
    float litUntil = 0;
};
