#pragma once

#include "engine/scene/Component.h"

/// A traffic car.
class DummyCar : public Component {
    COMPONENT(DummyCar, Component)

public:
    float GetSpeed() const;
    int LaneType() const;
    float ManualDriveOffset() const;
};
