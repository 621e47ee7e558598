/*
 * Makes round shapes as grids of rows. `Cylinder`, `Sphere` and `Lathe` only supply a profile of
 * (radius, height) points and leave the turning to `Revolve`, which reads the sides, arc,
 * smoothing and axis. `Tube` instead carries a ring along a path. A profile must run from the
 * bottom up for the skin to face outward, and a point given twice makes a crease.
 */
#include "engine/model/Shapes.h"

#include "engine/model/ModelElement.h"

namespace {

/// Turns (radius, height) points about the element's axis. What lies on the right of a rising profile is outside.
Shape Revolve(ModelElement& element, const std::vector<Vec2>& profile, int defaultSides, float defaultSmoothAngle)
{
    const int sides = element.Count("sides", defaultSides, 1);
    const Vec2 arc = element.Vector2("arc", Vec2(0, 360)) * Math::DegToRad;
    std::vector<std::vector<Vec3>> rows;
    for (const Vec2& point : profile) {
        auto& row = rows.emplace_back();
        // The last column repeats the first after a full turn, which `AddGrid` takes as a ring; a
        // shorter arc stays open.
        for (int i = 0; i <= sides; ++i) {
            const float angle = Math::Lerp(arc.x, arc.y, float(i) / float(sides));
            row.emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
        }
    }
    Shape shape;
    shape.AddGrid(rows, element.Number("smooth", defaultSmoothAngle));
    // Either way the arc starts at the top.
    const Quat upright = Math::AngleAxis(-90, Axis::Right);
    const Quat turns[]{Quat(), Math::AngleAxis(-90, Axis::Up) * upright, Math::AngleAxis(180, Axis::Up) * upright};
    shape.Rotate(turns[element.Choice("axis", {"y", "x", "z"})]);
    return shape;
}

/// A Catmull-Rom curve through the points.
std::vector<Vec3> Subdivide(const std::vector<Vec3>& points, int steps)
{
    std::vector<Vec3> curve;
    const size_t last = points.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        const Vec3 b = points[i], c = points[i + 1];
        // A missing neighbour at either end is mirrored from the next point, so a path of two
        // points stays straight.
        const Vec3 a = i > 0 ? points[i - 1] : 2.0f * b - c, d = i + 1 < last ? points[i + 2] : 2.0f * c - b;
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

} // namespace

Shape Shapes::Cylinder(ModelElement& element)
{
    const Vec2 radius = element.Vector2("radius");
    const float half = element.Number("height") / 2;
    const Vec2 foot(radius.x, -half), top(radius.y, half);
    if (!element.Flag("caps", true))
        return Revolve(element, {foot, top}, 10, 65);
    // Foot and top are doubled to keep the rims sharp at any smoothing angle. Round a straight
    // wall, 10 sides turn by 36 degrees each and look smooth at 65, while 5 sides turn by 72 and
    // show facets.
    return Revolve(element, {{0, -half}, foot, foot, top, top, {0, half}}, 10, 65);
}

Shape Shapes::Sphere(ModelElement& element)
{
    const float radius = element.Number("radius");
    const int rings = element.Count("rings", 6, 2);
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float angle = Math::Pi * float(i) / float(rings);
        // sin(pi) is not exactly zero in floating point, so the radius at the top pole is set
        // outright.
        profile.emplace_back(i == rings ? 0 : radius * std::sin(angle), -radius * std::cos(angle));
    }
    return Revolve(element, profile, 10, 85);
}

Shape Shapes::Lathe(ModelElement& element)
{
    return Revolve(element, element.Points2("profile", 2), 12, 50);
}

Shape Shapes::Tube(ModelElement& element)
{
    const auto points = element.Points3("path", 2);
    if (std::ranges::adjacent_find(points) != points.end())
        element.Fail("a path repeats a point");
    const auto path = Subdivide(points, element.Count("steps", 1, 1));
    const Vec2 radius = element.Vector2("radius");
    const int sides = element.Count("sides", 6, 3);
    const size_t last = path.size() - 1;

    std::vector<std::vector<Vec3>> rows;
    // Up must not run along the path, or the cross product below vanishes; a start within about 26
    // degrees of vertical takes Forward.
    Vec3 up = std::abs(glm::normalize(path[1] - path[0]).y) < 0.9f ? Axis::Up : Axis::Forward;
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 along = Math::Normalized(Math::Normalized(path[std::min(i + 1, last)] - path[i]) +
                                            Math::Normalized(path[i] - path[i > 0 ? i - 1 : 0]));
        // Carrying the last ring's up along keeps the tube from twisting.
        const Vec3 right = Math::Normalized(glm::cross(up, along));
        up = glm::cross(along, right);
        // The radius changes by point count, not by length along the path.
        const float size = Math::Lerp(radius.x, radius.y, float(i) / float(last));
        auto& row = rows.emplace_back();
        for (int side = 0; side <= sides; ++side) {
            // The half step puts a flat side, not an edge, uppermost on a four-sided tube: its
            // corners are at 45, 135, 225 and 315 degrees.
            const float angle = 2 * Math::Pi * (float(side) + 0.5f) / float(sides);
            row.push_back(path[i] + (right * std::cos(angle) + up * std::sin(angle)) * size);
        }
    }
    if (element.Flag("caps", false)) {
        // A row shrunk to the centre closes the end, and the copied ring makes its rim a crease.
        rows.insert(rows.begin(), {std::vector(sides + 1, path.front()), rows.front()});
        rows.insert(rows.end(), {rows.back(), std::vector(sides + 1, path.back())});
    }
    Shape shape;
    shape.AddGrid(rows, element.Number("smooth", 85));
    return shape;
}
