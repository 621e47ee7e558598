/*
 * Finds the traffic a blast touches and throws it off, harder the nearer it is. Push works through
 * Cast's list as it comes, so an object with two colliders is pushed twice.
 */
#include "abilities/controller/RoadBlast.h"

#include "engine/physics/Physics.h"
#include "race/traffic/Effectables.h"

std::vector<Ref<Effectables>> RoadBlast::Cast(const Object& center, float radius)
{
    std::vector<Ref<Effectables>> found;
    for (const RaycastHit& hit : Physics::SphereCastAll(center.Position(), radius, center.Up(), radius))
        if (Ref<Effectables> receiver = hit.object->GetComponent<Effectables>())
            found.push_back(std::move(receiver));
    return found;
}

void RoadBlast::Push(const Object& center, float radius, float strength, PushAt at)
{
    for (const Ref<Effectables>& receiver : Cast(center, radius)) {
        receiver->EffectedBooster();
        const Ref<Rigidbody> body = receiver->GetComponentInParent<Rigidbody>();
        // A receiver without a body is still told of the blast.
        if (!body)
            continue;
        const Vec3 away = receiver->Position() - center.Position();
        // At radius 10 and distance 4 this is 0.6, so strength 50 gives 30 outwards and 30 up.
        const float closeness = Math::InverseLerp(radius, 0, glm::length(away));
        const Vec3 impulse = (Math::Normalized(away) + Axis::Up) * closeness * strength;
        if (at == PushAt::Origin)
            body->AddImpulseAt(impulse, receiver->Position());
        else
            body->AddForce(impulse, ForceMode::Impulse);
    }
}
