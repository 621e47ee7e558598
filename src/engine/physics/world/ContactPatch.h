#pragma once

#include "engine/physics/world/Solid.h"

#include <array>
#include <span>

/// The points at which two solids touch.
class ContactPatch {
public:
    /// Solids nearer than this already touch, so that a resting or rubbing contact does not flicker.
    static constexpr float Skin = 0.02f;

    struct Point {
        /// On the second solid.
        Vec3 position;
        /// From the second towards the first.
        Vec3 normal;
        /// Negative when they overlap.
        float gap = 0;
    };

    ContactPatch(const Solid& first, const Solid& second);

    bool IsEmpty() const { return count == 0; }
    std::span<const Point> Points() const { return {points.data(), count}; }
    Vec3 Middle() const;

private:
    std::array<Point, 4> points;
    size_t count = 0;
};
