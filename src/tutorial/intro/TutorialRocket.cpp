/*
 * Homes in on the target each frame: the rocket moves along its nose, turns by a limited angle,
 * then tests the range from its new place. A hit deals out the blast, destroys the rocket and
 * tells the listeners of `RocketHit`.
 */
#include "tutorial/intro/TutorialRocket.h"

#include "core/util/ParticleExtensions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "tutorial/intro/TutorialBlast.h"
#include "tutorial/intro/TutorialVoiceOver.h"

REFLECT(TutorialRocket, OPTIONAL(Target, RocketTrail, RocketExplosion, IsFirstRocket))

namespace {

/// `from` turned towards `to` by at most `maxRadians`.
Vec3 TurnTowards(Vec3 from, Vec3 to, float maxRadians)
{
    const Vec3 a = Math::Normalized(from);
    const Vec3 b = Math::Normalized(to);
    if (b == Vec3{})
        return a;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (angle <= maxRadians)
        return b;
    Vec3 axis = glm::cross(a, b);
    // Opposite directions leave no usable cross product to turn about, so up serves as the axis.
    if (glm::dot(axis, axis) < 1e-8f)
        axis = Axis::Up;
    return Math::AngleAxis(glm::degrees(maxRadians), Math::Normalized(axis)) * a;
}

} // namespace

void TutorialRocket::OnFrame()
{
    if (!Target)
        return;
    Object& rocket = *GetObject();
    rocket.SetPosition(rocket.Position() + rocket.Forward() * MovementSpeed * Time::Delta());
    const Vec3 toTarget = Target->Position() - rocket.Position();
    // At 60 frames a second the turn is at most 5 / 60 = 0.083 radians, about 4.8 degrees.
    rocket.SetRotation(Math::LookRotation(TurnTowards(rocket.Forward(), toTarget, RotationSpeed * Time::Delta())));
    if (TutorialBlast::DistanceSquared(Target->Position(), rocket.Position()) >= Range * Range)
        return;

    const Ref<Object> target = Target;
    if (RocketTrail)
        ParticleExtensions::DestroyClean(RocketTrail, TutorialBlast::EffectLife, true, false);
    TutorialBlast::Hit(*target, RocketExplosion, IsFirstRocket ? TutorialVoiceOver::RocketHitClip : -1);
    Destroy(GetObject());
    RocketHit.SafeInvoke(target);
}
