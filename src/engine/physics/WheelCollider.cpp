/*
 * Ties a wheel to the Vehicle of the body above it, evaluates grip curves, and turns spin and lift
 * into a pose for the visible wheel. Enabling remembers the body that was joined. Disabling leaves
 * that same body, even if the wheel's object has since moved to another parent.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/world/BodyState.h"

REFLECT(WheelCollider,
        FIELDS(center, radius, mass, wheelDampingRate, suspensionDistance, forceAppPointDistance, suspensionSpring,
               forwardFriction, sidewaysFriction),
        ORDER(-100))

float WheelFrictionCurve::Evaluate(float slip) const
{
    if (slip < extremumSlip) {
        // A parabola that levels out at the extremum: by default a slip of 0.1 gives 0.5 * 1.5 =
        // 0.75. An extremumSlip of 0 never gets here, so it is not divided by.
        const float rise = slip / extremumSlip;
        return stiffness * extremumValue * rise * (2 - rise);
    }
    return stiffness * Math::Lerp(extremumValue, asymptoteValue, Math::InverseLerp(extremumSlip, asymptoteSlip, slip));
}

void WheelCollider::OnEnable()
{
    body = AttachedBody();
    if (body) {
        BodyState::Of(*body).vehicle.Add(*this);
        // A sleeping body skips Accelerate, and with it the driving of its wheels.
        BodyState::Of(*body).Wake();
    }
}

void WheelCollider::OnDisable()
{
    if (body)
        BodyState::Of(*body).vehicle.Remove(*this);
    isGrounded = false;
    spin = 0;
    // The body sinks onto its own colliders, and the wheel should not sink into the ground with it.
    lift = suspensionDistance;
}

Ref<Rigidbody> WheelCollider::AttachedBody() const
{
    return GetComponentInParent<Rigidbody>();
}

float WheelCollider::Rpm() const
{
    return spin * 60 / (2 * Math::Pi);
}

WheelCollider::Pose WheelCollider::WorldPose() const
{
    const Object& object = *GetObject();
    // The visible body trails the simulation by this time, so the wheel is turned back to match: a
    // blend of 0.25 means three quarters of a step.
    const float lag = Time::InPhysicsStep() ? 0 : (1 - Time::PhysicsBlend()) * Time::PhysicsStep;
    // 0.15 by default, which caps the full 0.3 that disabling leaves in `lift`.
    const float highest = suspensionDistance * (1 - suspensionSpring.targetPosition);
    return {object.TransformPoint(center) + object.Up() * std::min(lift, highest),
            object.Rotation() * Math::Euler((spinAngle - spin * lag) * Math::RadToDeg, steerAngle, 0)};
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove)
{
    if (const Ref<Rigidbody> carried = AttachedBody())
        BodyState::Of(*carried).vehicle.substeps = {speedThreshold, std::max(stepsBelow, 1), std::max(stepsAbove, 1)};
}
