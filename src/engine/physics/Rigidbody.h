#pragma once

#include "engine/scene/Component.h"

struct BodyState;

enum class ForceMode {
    /// Newtons, acting through the next physics step.
    Force,
    /// Newton seconds, at once.
    Impulse,
    /// Metres a second, at once and whatever the mass.
    VelocityChange
};

/// World axes along or about which a body does not move.
enum class Constraints {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezePosition = 7,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezeRotation = 56,
    FreezeAll = 63
};

constexpr Constraints operator|(Constraints a, Constraints b)
{
    return Constraints(int(a) | int(b));
}

/// Lets the simulation move its object. Step, contact and trigger hooks see the simulated pose; everything else sees
/// one interpolated between the last two steps. Setting the object's position or rotation teleports the body and keeps
/// its velocities.
class Rigidbody : public Component {
    COMPONENT(Rigidbody, Component)

public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass; }
    void SetMass(float kilograms);
    /// Local. Until one is set, it is the middle of the body's solid colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);

    /// Each step multiplies the velocity by max(0, 1 - drag * step).
    float Drag() const { return drag; }
    void SetDrag(float value) { drag = value; }
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value) { angularDrag = value; }

    /// A kinematic body has no velocity and yields to nothing; it goes where its object is put.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    Constraints GetConstraints() const { return constraints; }
    void SetConstraints(Constraints value);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 value);
    /// Radians a second about the world axes; a positive y turns right.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 value);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// At a point in the world, so that it also spins the body.
    void AddImpulseAt(Vec3 impulse, Vec3 point);
    /// Pushes away from `center`, fading linearly to nothing at `radius` from the body's colliders. The push seems to
    /// come from `lift` metres below the centre.
    void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

private:
    friend struct BodyState;

    void OnEnable() override;
    void OnDisable() override;

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool isKinematic = false;
    bool useGravity = true;
    Constraints constraints = Constraints::None;
    std::optional<Vec3> centerOfMass;
    /// Scales the inertia about each local axis, which is otherwise that of a box around the solid colliders.
    Vec3 inertiaScale{1};
    std::unique_ptr<BodyState> state;
};
