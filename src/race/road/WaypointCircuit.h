#pragma once

#include "engine/scene/Component.h"

/// The route: straight along z, with its centre line at x = 0.
class WaypointCircuit : public Component {
    COMPONENT(WaypointCircuit, Component)

public:
    static constexpr int minIndex = -2;
    static constexpr int maxIndex = 2;
    static constexpr float laneDistance = 5.26f;
};
