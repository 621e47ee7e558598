#pragma once

#include "engine/base/Math.h"

#include <optional>

/// A collider's shape in the world: an oriented box wrapped in a skin. A sphere is a skin around a point, a capsule one
/// around a line.
struct Solid {
    struct Hit {
        Vec3 point;
        Vec3 normal;
        float distance = 0;
        bool startedInside = false;
    };

    Vec3 center;
    glm::mat3 axes{1};
    Vec3 halfSize;
    float radius = 0;

    Bounds Box() const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// Where a sphere moving along a unit direction first touches; with no radius it is a ray.
    std::optional<Hit> Sweep(Vec3 origin, float sweptRadius, Vec3 direction, float maxDistance) const;
};

inline bool Overlap(const Bounds& a, const Bounds& b)
{
    return a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

inline Bounds BoundsOfPath(Vec3 from, Vec3 to, float radius = 0)
{
    return {glm::min(from, to) - radius, glm::max(from, to) + radius};
}
