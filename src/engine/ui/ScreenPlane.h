#pragma once

#include "engine/base/Math.h"

#include <optional>

/// How the plane z = 0 of an interface object lies on the screen.
struct ScreenPlane {
    Mat4 toClip{1};

    Vec4 ToClip(Vec2 local) const { return toClip[0] * local.x + toClip[1] * local.y + toClip[3]; }
    /// Nothing behind the camera.
    std::optional<Vec2> ToScreen(Vec2 local) const;
    /// The upright box around the rectangle.
    std::optional<Rect> ToScreen(Rect local) const;
    /// Nothing when the plane is scaled to 0 or seen from its edge.
    std::optional<Vec2> ToLocal(Vec2 screen) const;
};

/// Its size is negative when the two do not meet.
Rect Overlap(Rect a, Rect b);
bool HasArea(Rect rect);
