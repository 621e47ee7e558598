/*
 * Supplies the scalar, vector and rotation arithmetic of the engine, with angles in degrees at the
 * interface. Larger functions build on smaller ones: angle differences on Repeat, noise on
 * SmoothStep, rotations on Normalized. Normalized returns a zero vector for input too short to
 * have a direction, and its callers test for that.
 */
#include "engine/base/Math.h"

#include <cstdint>

namespace Math {
namespace {

// The exact solution of a critically damped spring, so a long frame does not make it overshoot
// wildly. With offset 1, no velocity, smoothTime 0.5 and deltaTime 0.25, omega is 4, drift 1 and
// decay 0.368, which leaves an offset of 0.736.
template <class T>
T Damp(T from, T to, T& velocity, float smoothTime, float deltaTime)
{
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = from - to;
    const T drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    return to + (offset + drift) * decay;
}

float Lattice(int x, int y)
{
    // Unsigned arithmetic wraps by definition, so negative coordinates work too, and the same
    // point gives the same value from 0 to 1.
    std::uint32_t hash = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
    hash = (hash ^ (hash >> 13)) * 1274126177u;
    return float((hash ^ (hash >> 16)) & 0xFFFF) / 0xFFFF;
}

} // namespace

bool Approximately(float a, float b)
{
    // The tolerance grows with the numbers, about 0.001 at 1000. The tiny floor lets 0 equal 0
    // under the strict comparison.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

int RoundToInt(float value)
{
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return int(std::lrint(value));
}

float Repeat(float value, float length)
{
    // Rounding down makes negative values wrap upwards: -30 with length 360 gives 330. The clamp
    // catches rounding errors at the ends; the length must not be zero.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length)
{
    // With length 5, the value 7 is 2 away from the peak and gives 3.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float DeltaAngle(float from, float to)
{
    // From 10 to 350 the turn is 340, which becomes -20. Exactly half a turn stays 180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t)
{
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    const float distance = glm::distance(from, to);
    // The test for zero matters when maxStep is negative, as the division would then have no
    // distance to divide by.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

Quat Lerp(Quat from, Quat to, float t)
{
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so flipping one takes the shorter way
    // round. The blend is shorter than a unit and needs normalizing.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime)
{
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime)
{
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3{};
}

float Angle(Vec3 from, Vec3 to)
{
    if (glm::dot(from, from) * glm::dot(to, to) < 1e-15f)
        return 0;
    // The arc cosine has no precision left at the small angles by which a car steers.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * RadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Quat Euler(Vec3 degrees)
{
    // The rightmost factor acts first: roll, then pitch, then yaw. EulerAngles relies on this
    // order.
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Quat Euler(float pitch, float yaw, float roll)
{
    return Euler({pitch, yaw, roll});
}

Vec3 EulerAngles(Quat rotation)
{
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the entry just past 1, where the arc sine is undefined.
    Vec3 angles{std::asin(Clamp(-m[2].y, -1, 1)), 0, 0};
    if (std::abs(m[2].y) < 0.999999f) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll turn about the same line, so roll stays 0 and
        // yaw takes it all.
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    angles *= RadToDeg;
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = angles[axis] < -1e-3f ? angles[axis] + 360 : std::max(angles[axis], 0.0f);
    return angles;
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 direction = Normalized(axis);
    return direction == Vec3{} ? Quat{} : glm::angleAxis(degrees * DegToRad, direction);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3{})
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // When `up` is zero or parallel to `forward`, any sideways direction will do. Axis::Right
    // serves unless `forward` lies close to it.
    if (x == Vec3{})
        x = std::abs(z.x) < 0.9f ? Normalized(Axis::Right - z * z.x) : Normalized(glm::cross(Axis::Up, z));
    return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

float Noise(float x, float y)
{
    const int column = int(std::floor(x));
    const int row = int(std::floor(y));
    // Blends along x in two neighbouring rows, then between them. At whole coordinates the result
    // is the lattice value itself, so cells join without a seam.
    const auto along = [&](int r) { return SmoothStep(Lattice(column, r), Lattice(column + 1, r), x - column); };
    return SmoothStep(along(row), along(row + 1), y - row);
}

} // namespace Math

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    const Vec3 center = matrix * Vec4{Center(), 1};
    const Vec3 half = Size() * 0.5f;
    // Absolute values give the furthest reach of any corner along each axis, so the new box
    // encloses the turned one: a cube of half size 1 turned by 45 degrees reaches 1.41 on two
    // axes.
    const Vec3 reach =
        glm::abs(Vec3{matrix[0]}) * half.x + glm::abs(Vec3{matrix[1]}) * half.y + glm::abs(Vec3{matrix[2]}) * half.z;
    return {center - reach, center + reach};
}
