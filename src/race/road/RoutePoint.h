#pragma once

#include "engine/base/Math.h"

struct RoutePoint {
    Vec3 direction;
    Vec3 centerPosition;
};
