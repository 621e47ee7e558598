#pragma once

#include "engine/scene/Component.h"

/// Moves its object when the screen is short for portrait, as a tablet's is: there the canvas is wide, and what stands
/// in a column on a phone fits in a row instead, clear of the car.
class ShortScreenPlacement : public Component {
    COMPONENT(ShortScreenPlacement, Component)

public:
    /// Screens with a smaller height over width count as short.
    float belowRatio = 1.6f;
    /// The object's anchored position there.
    Vec2 at;

private:
    void OnWake() override;
};
