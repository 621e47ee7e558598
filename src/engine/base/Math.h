#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space: +x right, +y up, +z forward, in metres. Angles are degrees; a positive yaw turns right and a positive pitch
// lowers the nose. Vectors start at zero and rotations at identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Axis

namespace Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

/// Unlike std::clamp, it bears a minimum above the maximum.
constexpr float Clamp(float value, float min, float max)
{
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float from, float to, float t)
{
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Zero counts as positive.
constexpr float Sign(float value)
{
    return value < 0 ? -1.0f : 1.0f;
}

bool Approximately(float a, float b);
/// Halves go to the even neighbour.
int RoundToInt(float value);
/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
float SmoothStep(float from, float to, float t);
/// The shortest turn from one angle to another, -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Quat Lerp(Quat from, Quat to, float t);

/// A critically damped follow that arrives in about `smoothTime`. The caller keeps `velocity` between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
/// 0..180; 0 when either vector has no direction.
float Angle(Vec3 from, Vec3 to);
/// Around the up axis it is positive when `to` lies to the right of `from`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Roll about z, then pitch about x, then yaw about y.
Quat Euler(Vec3 degrees);
Quat Euler(float pitch, float yaw, float roll);
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`; identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// Smooth noise in 0..1.
float Noise(float x, float y);

} // namespace Math

/// An axis-aligned rectangle; y points up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    /// The box around this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};
