#pragma once

#include "engine/scene/Component.h"

/// A marked place of the start layout.
class Point : public Component {
    COMPONENT(Point, Component)

public:
    /// The lane in which a racer placed here starts.
    int initialLine = 0;
};
