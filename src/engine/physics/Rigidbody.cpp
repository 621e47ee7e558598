/*
 * Holds a body's settings and passes requests on to its BodyState, which keeps the velocities, the
 * pending force and the inertia. Changes that could set a resting body moving wake it, while a new
 * mass or centre only marks the inertia stale until it is next needed. A kinematic body ignores
 * velocities, forces and impulses.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/world/PhysicsWorld.h"

REFLECT(Rigidbody, FIELDS(mass, drag, angularDrag, isKinematic, useGravity, constraints, centerOfMass, inertiaScale),
        ORDER(-101))

Rigidbody::Rigidbody() : state(std::make_unique<BodyState>(*this)) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable()
{
    PhysicsWorld::Get().Add(*state);
}

void Rigidbody::OnDisable()
{
    PhysicsWorld::Get().Remove(*state);
}

void Rigidbody::SetMass(float kilograms)
{
    constexpr float LightestMass = 0.001f;
    // Forces and impulses are divided by the mass, so zero and negative values become 0.001.
    mass = std::max(kilograms, LightestMass);
    state->ShapeChanged();
}

Vec3 Rigidbody::CenterOfMass() const
{
    state->RefreshInertia();
    return state->centerOfMass;
}

void Rigidbody::SetCenterOfMass(Vec3 local)
{
    centerOfMass = local;
    state->ShapeChanged();
}

void Rigidbody::SetKinematic(bool value)
{
    if (std::exchange(isKinematic, value) == value)
        return;
    // Cleared whichever way the switch goes, so no earlier push outlives it.
    state->velocity = state->angularVelocity = state->force = {};
    state->Wake();
}

void Rigidbody::SetUseGravity(bool value)
{
    if (std::exchange(useGravity, value) != value)
        state->Wake();
}

void Rigidbody::SetConstraints(Constraints value)
{
    constraints = value;
    state->ApplyConstraints();
    state->Wake();
}

Vec3 Rigidbody::Velocity() const
{
    return state->velocity;
}

void Rigidbody::SetVelocity(Vec3 value)
{
    // An unchanged value does not wake the body: a sleeper's velocity is zero, so setting zero
    // every frame lets it sleep on.
    if (!isKinematic && std::exchange(state->velocity, value) != value)
        state->Wake();
}

Vec3 Rigidbody::AngularVelocity() const
{
    return state->angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vec3 value)
{
    if (!isKinematic && std::exchange(state->angularVelocity, value) != value)
        state->Wake();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode)
{
    if (isKinematic)
        return;
    // A Force waits for the next Accelerate, the others act now: an impulse of 10 on 5 kg adds 2
    // m/s, a VelocityChange of 10 adds 10.
    if (mode == ForceMode::Force)
        state->force += force;
    else
        state->velocity += mode == ForceMode::Impulse ? force / mass : force;
    state->Wake();
}

void Rigidbody::AddImpulseAt(Vec3 impulse, Vec3 point)
{
    if (isKinematic)
        return;
    AddForce(impulse, ForceMode::Impulse);
    // CenterOfMass also refreshes the inertia, which WorldInverseInertia then reads as it stands.
    const Vec3 arm = point - Position() - GetObject()->Rotation() * CenterOfMass();
    state->angularVelocity += state->WorldInverseInertia() * glm::cross(arm, impulse) * state->AngularFreedom();
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float lift, ForceMode mode)
{
    const Vec3 middle = Position() + GetObject()->Rotation() * CenterOfMass();
    float distance = glm::distance(center, middle);
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>())
        if (collider->IsActiveAndEnabled() && !collider->IsTrigger())
            distance = std::min(distance, glm::distance(center, collider->ClosestPoint(center)));
    // This also returns for a radius of 0, by which the fading below would divide.
    if (distance >= radius)
        return;

    const Vec3 away = Math::Normalized(middle - center + Axis::Up * lift);
    // Force 100, radius 10 and distance 4 give a push of 60. Where no direction is left, it goes
    // straight up.
    AddForce((away == Vec3{} ? Axis::Up : away) * force * (1 - distance / radius), mode);
}
