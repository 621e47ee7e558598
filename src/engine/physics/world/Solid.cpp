/*
 * Bounds, nearest points and sweeps for a rounded box. The point queries work in the box's own
 * axes, where clamping to the half sizes gives the nearest point of the core, and the radius is
 * taken off the distance to it.
 */
#include "engine/physics/world/Solid.h"

namespace {

// Jumps towards a curved part come ever closer without quite arriving, so a gap this small counts
// as touching.
constexpr float SweepTolerance = 0.0005f;
constexpr int MaxSweepAdvances = 32;

} // namespace

Bounds Solid::Box() const
{
    // A unit cube turned by 45 degrees about y, with half sizes of 1, reaches 0.707 + 0.707 =
    // 1.414 along x and z.
    const Vec3 reach =
        glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
    return {center - reach, center + reach};
}

Vec3 Solid::ClosestPoint(Vec3 point) const
{
    // A vector times a rotation matrix is the inverse rotation, which leads from world into box
    // axes.
    const Vec3 local = (point - center) * axes;
    const Vec3 outward = local - glm::clamp(local, -halfSize, halfSize);
    const float distance = glm::length(outward);
    // A point inside is its own answer, which also keeps a zero distance out of the division. With
    // radius 1 and distance 4, the point goes back by 3/4 of the way and ends 1 from the core.
    return distance <= radius ? point : point - axes * outward * (1 - radius / distance);
}

// The shape is convex, so it lies wholly behind the plane through its nearest point: the sphere may jump to that plane.
// A flat face is reached in one jump.
std::optional<Solid::Hit> Solid::Sweep(Vec3 origin, float sweptRadius, Vec3 direction, float maxDistance) const
{
    const Vec3 start = (origin - center) * axes;
    const Vec3 heading = direction * axes;
    // Kept if the sweep starts within the core, where there is no outward direction.
    Vec3 normal = -heading;
    float travelled = 0;
    for (int advance = 0; advance < MaxSweepAdvances; ++advance) {
        const Vec3 at = start + heading * travelled;
        const Vec3 outward = at - glm::clamp(at, -halfSize, halfSize);
        const float distance = glm::length(outward);
        const float gap = distance - radius - sweptRadius;
        if (distance > SweepTolerance)
            normal = outward / distance;
        if (gap <= SweepTolerance) {
            const Vec3 worldNormal = axes * normal;
            const Vec3 point =
                advance == 0 ? ClosestPoint(origin) : origin + direction * travelled - worldNormal * sweptRadius;
            return Hit{point, worldNormal, travelled, advance == 0};
        }
        // How much of each metre travelled goes towards the plane: a gap of 1 at 0.5 takes a jump
        // of 2. At zero or below, the sphere runs alongside or away and can never hit.
        const float closing = -glm::dot(normal, heading);
        if (closing <= 0 || (travelled += gap / closing) > maxDistance)
            break;
    }
    return std::nullopt;
}
