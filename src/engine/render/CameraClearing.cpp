#include "engine/render/CameraClearing.h"

REFLECT(CameraClearing, FIELDS(length, innerRadius, outerRadius, signDepth), OPTIONAL(subject))

float CameraClearing::OpacityOf(const Object& object, const Bounds& bounds) const
{
    if (!subject)
        return 1;
    const Vec3 ahead = Math::Normalized(GetObject()->Forward() * Vec3{1, 0, 1});
    const Vec3 abreast = Position() + ahead * Math::Clamp(glm::dot(bounds.Center() - Position(), ahead), 0, length);
    const float distance = glm::distance(abreast, glm::clamp(abreast, bounds.min, bounds.max));
    return distance >= outerRadius || object.IsInside(*subject) ? 1
                                                                : Math::InverseLerp(innerRadius, outerRadius, distance);
}

float CameraClearing::OpacityOfSign(const Object& sign) const
{
    if (!subject || sign.IsInside(*subject))
        return 1;
    return Math::InverseLerp(signDepth / 2, signDepth, glm::dot(sign.Position() - Position(), GetObject()->Forward()));
}
