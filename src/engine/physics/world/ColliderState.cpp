/*
 * Derives a collider's world shape and owning body from its object, and marks the inertia of both
 * the old and the new body stale when the collider changes hands.
 */
#include "engine/physics/world/ColliderState.h"

#include "engine/physics/world/PhysicsWorld.h"

Solid ColliderState::CurrentSolid() const
{
    const Object& object = *owner.GetObject();
    // Sizes stay positive under mirroring: a scale of -2 counts as 2.
    const Collider::Extents extents = owner.ScaledExtents(glm::abs(object.WorldScale()));
    return {object.TransformPoint(owner.center), glm::mat3_cast(object.Rotation()), extents.halfSize, extents.radius};
}

void ColliderState::Rebuild()
{
    const Object& object = *owner.GetObject();
    solid = CurrentSolid();
    bounds = solid.Box();
    poseVersion = object.PoseVersion();

    // The search for a body is skipped while the hierarchy is unchanged. A stale collider rejoins
    // even the same body, which renews that body's inertia.
    if (isStale || hierarchyVersion != Object::HierarchyVersion()) {
        BodyState* nearest = PhysicsWorld::Get().BodyAbove(object);
        if (isStale || nearest != body) {
            LeaveBody();
            body = nearest;
            if (body)
                body->ShapeChanged();
        }
        hierarchyVersion = Object::HierarchyVersion();
        // Must follow LeaveBody, which sets the flag.
        isStale = false;
    }
}

void ColliderState::LeaveBody()
{
    if (body)
        std::exchange(body, nullptr)->ShapeChanged();
    isStale = true;
}

bool ColliderState::IsDynamic() const
{
    return body && !body->owner.IsKinematic();
}

bool ColliderState::Ignores(const Collider& other) const
{
    return std::ranges::any_of(ignored, [&](const Ref<Collider>& entry) { return entry == &other; });
}
