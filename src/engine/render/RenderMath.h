/*
 * Small conversions and box and gradient arithmetic for drawing code.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <span>

inline Vec4 ToVec4(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

inline Vec3 ToVec3(Color color)
{
    return {color.r, color.g, color.b};
}

inline Bounds Including(const Bounds& bounds, Vec3 point)
{
    return {glm::min(bounds.min, point), glm::max(bounds.max, point)};
}

inline Bounds Including(const Bounds& bounds, const Bounds& other)
{
    // Two opposite corners are enough, since the boxes are aligned to the axes.
    return Including(Including(bounds, other.min), other.max);
}

inline Bounds Padded(const Bounds& bounds, float margin)
{
    return {bounds.min - margin, bounds.max + margin};
}

/// The colour at `t` (0..1) of evenly spaced colours; with none, white that fades out.
inline Color GradientAt(std::span<const Color> colors, float t)
{
    // Comes first because size() - 1 would wrap round below.
    if (colors.empty())
        return Colors::White.WithAlpha(1 - t);
    // Three colours at 0.75 give place 1.5: index 1, mixed half and half with colour 2. At 1 the
    // index is the last, and the min keeps its neighbour inside the span.
    const float place = Math::Clamp01(t) * float(colors.size() - 1);
    const auto index = size_t(place);
    return Color::Mix(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - float(index));
}
