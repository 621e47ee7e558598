#pragma once

#include "engine/base/Math.h"

/// A place on the road's centre line, and the way the road runs there.
struct RoutePoint {
    Vec3 direction;
    Vec3 centerPosition;

    Vec3 GetCenter() const { return centerPosition; }
};
