#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/physics/world/Vehicle.h"

/// What the simulation keeps for a body.
struct BodyState {
    static BodyState& Of(const Rigidbody& body) { return *body.state; }

    explicit BodyState(Rigidbody& owner) : owner(owner) {}

    /// Starts from wherever the object stands.
    void Enter();
    /// Takes over a position or rotation that game code has given the object.
    void AcceptTeleport();
    /// Puts the object at a share of the way from the previous step's pose to the last one's.
    void Show(float blend);

    void BeginStep();
    /// Adds gravity, pushes, drag and the wheels' work to the velocities.
    void Accelerate();
    void Move(float seconds);
    /// Shifts and turns it about its centre of mass.
    void Displace(Vec3 shift, Quat newRotation);
    void EndStep();

    bool IsMoving() const { return !isAsleep && !owner.isKinematic; }
    void Wake();
    void ShapeChanged() { inertiaIsStale = true; }
    void RefreshInertia();
    void ApplyConstraints();

    Vec3 WorldCenterOfMass() const { return position + rotation * centerOfMass; }
    glm::mat3 WorldInverseInertia() const;
    /// 1 for each free world axis, 0 for a frozen one.
    Vec3 LinearFreedom() const;
    Vec3 AngularFreedom() const;

    Rigidbody& owner;
    Vec3 position;
    Quat rotation;
    Vec3 velocity;
    Vec3 angularVelocity;
    Vec3 force;
    /// Local.
    Vec3 centerOfMass;
    Vec3 inertia{1};
    Vehicle vehicle;

private:
    void RememberShownPose();

    Vec3 previousPosition;
    Quat previousRotation;
    Vec3 shownPosition;
    Quat shownRotation;
    unsigned shownVersion = 0;
    /// The object is not at the simulated pose.
    bool showsAnotherPose = false;
    bool inertiaIsStale = true;

    bool isAsleep = false;
    float secondsAtRest = 0;
    float restHeight = 0;
    Quat restRotation;
};
