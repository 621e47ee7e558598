#pragma once

#include "engine/scene/Component.h"

class CarController;

/// Rolls a race car's visible body while the car slides.
class BodyTilt : public Component {
    COMPONENT(BodyTilt, Component)

public:
    /// Keeps the body level from now on.
    void SetDefault() { angleCross = 0; }
    /// In degrees, for a drift angle, a direction of -1, 0 or 1, and a speed in km/h.
    float RollFor(float driftAngle, int direction, float speed) const;

private:
    void OnWake() override;
    void OnFrame() override;

    Ref<Object> Body;
    float MaxAngle = 10;
    /// Roll for each degree of drift, forwards and backwards.
    float AngleVelocityMultiplier = 0.2f;
    float RearAngleVelocityMultiplier = 0.4f;
    /// The speed from which the roll is full, in km/h.
    float MaxTiltOnSpeed = 60;

    Ref<CarController> Car;
    float angleCross = 1;
};
