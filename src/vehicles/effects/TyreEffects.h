#pragma once

#include "engine/scene/Component.h"

#include <array>

class CarController;
class ParticleSystem;
class TrailRenderer;
struct Wheel;

/// Smoke and marks behind a car's rear tyres while they slip.
class TyreEffects : public Component {
    COMPONENT(TyreEffects, Component)

    void OnWake() override;
    void OnLateFrame() override;
    void OnDisable() override;
    bool Slips(const Wheel& wheel) const;
    void LeaveMark(Ref<TrailRenderer>& mark, const Wheel& wheel);

    /// Left, then right.
    std::vector<Ref<ParticleSystem>> smoke;
    /// The slips from which a tyre counts as spinning or locked, and as sliding.
    float forwardSlip = 0.2f;
    float sidewaysSlip = 0.1f;

    Ref<CarController> car;
    std::array<Ref<TrailRenderer>, 2> marks;
};
