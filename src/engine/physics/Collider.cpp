/*
 * Ties colliders to the physics world: enabling one adds its state and disabling removes it,
 * setters mark that state stale, and each form gives its own scaled extents.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/world/PhysicsWorld.h"

// Colliders and bodies join the world before any game component of their object wakes.
REFLECT(Collider, FIELDS(center, isTrigger, friction, bounciness), ORDER(-100))
REFLECT(BoxCollider, FIELDS(size))
REFLECT(SphereCollider, FIELDS(radius))
REFLECT(CapsuleCollider, FIELDS(radius, height))

Collider::Collider() : state(std::make_unique<ColliderState>(*this)) {}

// Defaulted here, where ColliderState must be a complete type for the unique_ptr to delete it.
Collider::~Collider() = default;

void Collider::OnEnable()
{
    PhysicsWorld::Get().Add(*state);
}

void Collider::OnDisable()
{
    PhysicsWorld::Get().Remove(*state);
}

void Collider::ShapeChanged()
{
    state->isStale = true;
}

void Collider::SetTrigger(bool value)
{
    isTrigger = value;
    ShapeChanged();
}

void Collider::SetCenter(Vec3 value)
{
    center = value;
    ShapeChanged();
}

Ref<Rigidbody> Collider::AttachedBody() const
{
    BodyState* body = PhysicsWorld::Get().BodyAbove(*GetObject());
    return body ? &body->owner : nullptr;
}

Bounds Collider::WorldBounds() const
{
    return state->CurrentSolid().Box();
}

Vec3 Collider::ClosestPoint(Vec3 point) const
{
    return state->CurrentSolid().ClosestPoint(point);
}

void BoxCollider::SetSize(Vec3 value)
{
    size = value;
    ShapeChanged();
}

Collider::Extents BoxCollider::ScaledExtents(Vec3 scale) const
{
    return {size * scale / 2.0f};
}

void SphereCollider::SetRadius(float value)
{
    radius = value;
    ShapeChanged();
}

Collider::Extents SphereCollider::ScaledExtents(Vec3 scale) const
{
    // A sphere cannot stretch, so the largest scale counts: radius 0.5 at scale (1, 2, 1) becomes
    // 1.
    return {.radius = radius * std::max({scale.x, scale.y, scale.z})};
}

Collider::Extents CapsuleCollider::ScaledExtents(Vec3 scale) const
{
    // Height includes the round ends: 2 high with radius 0.5 leaves a core of 0.5 to either side
    // of the centre. A capsule shorter than it is wide becomes a sphere.
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    return {{0, std::max(0.0f, height * scale.y / 2 - scaledRadius), 0}, scaledRadius};
}
