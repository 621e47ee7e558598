#include "engine/render/CameraClearing.h"

REFLECT(CameraClearing,
        FIELDS(length, innerRadius, outerRadius, signDepth, besideDepth, besideFade, besideReach, besideLayers),
        OPTIONAL(subject))

float CameraClearing::OpacityOf(const Object& object, const Bounds& bounds) const
{
    if (!subject)
        return 1;
    const Vec3 ahead = Math::Normalized(GetObject()->Forward() * Vec3{1, 0, 1});
    const Vec3 abreast = Position() + ahead * Math::Clamp(glm::dot(bounds.Center() - Position(), ahead), 0, length);
    const float distance = glm::distance(abreast, glm::clamp(abreast, bounds.min, bounds.max));
    if (object.IsInside(*subject))
        return 1;
    const float nearLine = distance >= outerRadius ? 1 : Math::InverseLerp(innerRadius, outerRadius, distance);
    if (besideDepth <= 0)
        return nearLine;
    // Each part of a body goes by where the whole is, so that no wheel is left standing alone.
    const Object* whole = nullptr;
    for (const Object* part = &object; part; part = part->ParentOrNull())
        if (besideLayers.Has(part->Layer()))
            whole = part;
    if (!whole)
        return nearLine;
    const Vec3 offset = (whole->Position() - Position()) * Vec3{1, 0, 1};
    const float nearAhead = glm::dot(offset, ahead);
    if (nearAhead >= besideDepth || glm::length(offset - ahead * nearAhead) > besideReach)
        return nearLine;
    return std::min(nearLine, Math::InverseLerp(besideDepth - besideFade, besideDepth, nearAhead));
}

float CameraClearing::OpacityOfSign(const Object& sign) const
{
    if (!subject || sign.IsInside(*subject))
        return 1;
    return Math::InverseLerp(signDepth / 2, signDepth, glm::dot(sign.Position() - Position(), GetObject()->Forward()));
}
