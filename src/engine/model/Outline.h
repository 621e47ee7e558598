#pragma once

#include "engine/base/Math.h"

#include <vector>

class ModelElement;

/// A closed flat figure that runs anticlockwise and does not cross itself.
using Outline = std::vector<Vec2>;

namespace Outlines {

/// The figures that an element's "points", "rect", "circle", "line" or "text" describes. Text is written from right to
/// left when `isSeenFromBehind`, so that it still reads.
std::vector<Outline> Read(ModelElement& element, bool isSeenFromBehind);

/// Positive when the points run anticlockwise.
float SignedArea(const std::vector<Vec2>& points);
/// The outline itself when it is convex.
std::vector<Outline> ConvexPieces(const Outline& outline);
/// A line as one quadrilateral to each stretch, mitred where they meet.
std::vector<Outline> Stroke(const std::vector<Vec2>& line, float width);

/// Positive when `b` lies anticlockwise of `a`.
inline float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

} // namespace Outlines
