#include "engine/render/CameraClearing.h"

REFLECT(CameraClearing,
        FIELDS(length, innerRadius, outerRadius, signDepth, besideDepth, besideFade, besideReach, besideLane,
               besideLayers),
        OPTIONAL(subject))

float CameraClearing::OpacityOf(const Object& object, const Bounds& bounds) const
{
    if (!subject)
        return 1;
    const Vec3 ahead = Ahead();
    const Vec3 abreast = Position() + ahead * Math::Clamp(glm::dot(bounds.Center() - Position(), ahead), 0, length);
    const float distance = glm::distance(abreast, glm::clamp(abreast, bounds.min, bounds.max));
    if (object.IsInside(*subject))
        return 1;
    const float nearLine = distance >= outerRadius ? 1 : Math::InverseLerp(innerRadius, outerRadius, distance);
    return std::min(nearLine, OpacityBeside(object));
}

float CameraClearing::OpacityOfSign(const Object& sign) const
{
    if (!subject || sign.IsInside(*subject))
        return 1;
    const float byDepth =
        Math::InverseLerp(signDepth / 2, signDepth, glm::dot(sign.Position() - Position(), GetObject()->Forward()));
    // A car's plate goes with the car, or it would hang over nothing.
    return std::min(byDepth, OpacityBeside(sign));
}

Vec3 CameraClearing::Ahead() const
{
    return Math::Normalized(GetObject()->Forward() * Vec3{1, 0, 1});
}

float CameraClearing::OpacityBeside(const Object& object) const
{
    if (besideDepth <= 0)
        return 1;
    // Each part of a body goes by where the whole is, so that no wheel is left standing alone.
    const Object* whole = nullptr;
    for (const Object* part = &object; part; part = part->ParentOrNull())
        if (besideLayers.Has(part->Layer()))
            whole = part;
    if (!whole)
        return 1;
    const Vec3 ahead = Ahead();
    const Vec3 offset = (whole->Position() - Position()) * Vec3{1, 0, 1};
    const float nearAhead = glm::dot(offset, ahead);
    const float aside = glm::length(offset - ahead * nearAhead);
    // Further aside, a body reaches the screen's edge from further ahead.
    const float scale = besideLane > 0 ? std::max(1.0f, aside / besideLane) : 1.0f;
    const float depth = besideDepth * scale;
    if (nearAhead >= depth || aside > besideReach)
        return 1;
    return Math::InverseLerp(depth - besideFade * scale, depth, nearAhead);
}
