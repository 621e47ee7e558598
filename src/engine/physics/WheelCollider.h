#pragma once

#include "engine/physics/Collider.h"

/// Grip by slip: it rises to the extremum, falls to the asymptote and stays there. A value of 1 carries the wheel's
/// load.
struct WheelFrictionCurve {
    float extremumSlip = 0.2f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.75f;
    /// Multiplies both values.
    float stiffness = 1;

    /// For a slip of 0 or more.
    float Evaluate(float slip) const;

    RECORD(WheelFrictionCurve, extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness)
};

struct SuspensionSpring {
    /// Newtons a metre, and newton seconds a metre.
    float spring = 35000;
    float damper = 4500;
    /// The share of the travel that is used up when the body stands at rest.
    float targetPosition = 0.5f;

    RECORD(SuspensionSpring, spring, damper, targetPosition)
};

struct WheelHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    /// How much faster the tread moves than the ground passes, as a share of the faster of the two.
    float forwardSlip = 0;
    /// Sideways over forward speed; positive when sliding right.
    float sidewaysSlip = 0;
    /// Newtons.
    float load = 0;
};

/// A sprung, driven and steered wheel on a ray, carrying the Rigidbody above it. Place its object at the hub of the
/// resting vehicle. It rolls on fixed and kinematic colliders only, so vehicles never climb each other.
class WheelCollider : public Component {
    COMPONENT(WheelCollider, Component)

public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    Vec3 center;
    float radius = 0.5f;
    float mass = 20;
    /// Newton metres of rolling resistance for each radian a second.
    float wheelDampingRate = 0.25f;
    float suspensionDistance = 0.3f;
    /// How far above the ground the tyre's forces act. At the height of the centre of mass they cause no roll.
    float forceAppPointDistance = 0;
    SuspensionSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction;

    /// Newton metres. They hold until they are changed.
    float motorTorque = 0;
    float brakeTorque = 0;
    /// Degrees; positive steers right.
    float steerAngle = 0;

    float Rpm() const;
    bool IsGrounded() const { return isGrounded; }
    /// Of the last step; null in the air.
    const WheelHit* GroundHit() const { return isGrounded ? &hit : nullptr; }
    /// Where the visible wheel belongs: sprung, steered and spun.
    Pose WorldPose() const;
    Ref<Rigidbody> AttachedBody() const;
    /// How finely a step is divided for all wheels of the body, below and above a speed in metres a second.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);

private:
    friend class Vehicle;

    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody> body;
    WheelHit hit;
    bool isGrounded = false;
    /// Radians a second, and radians.
    float spin = 0;
    float spinAngle = 0;
    /// Metres above the resting place.
    float lift = 0;
};
