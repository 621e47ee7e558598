/*
 * Stands between the car and a wheel collider, translating between the collider's physical units
 * and a record that holds spring, damper and friction as shares of fixed ranges. The collider's
 * own settings are read into the record once, at first use, and both update methods make sure of
 * that before they write to it.
 */
#include "vehicles/physics/TunedWheelCollider.h"

#include "engine/physics/WheelCollider.h"

REFLECT(TunedWheelCollider, FIELDS(wheelConfig))

namespace {

// What the ends of the record's 0 to 1 ranges stand for.
constexpr float MaxSpring = 60000;
constexpr float MaxDamper = 10000;
constexpr float MinGrip = 0.7f;
constexpr float MaxGrip = 4.5f;

float FrictionShare(const WheelFrictionCurve& curve)
{
    // A peak value of 2.6 lies halfway and gives 0.5. Nothing is clamped, so a collider outside
    // the range yields a share below 0 or above 1.
    return (curve.extremumValue - MinGrip) / (MaxGrip - MinGrip);
}

} // namespace

bool TunedWheelCollider::CheckFirstEnable()
{
    // The found collider doubles as the mark that the settings were read; true is returned only by
    // the call that reads them.
    if (wheel)
        return false;
    wheel = GetComponent<WheelCollider>();
    // IsFullConfig is the one value kept from the record; the rest is replaced by the collider's.
    // A spring of 30000 is stored as 0.5.
    wheelConfig = {.IsFullConfig = wheelConfig.IsFullConfig,
                   .Mass = wheel->mass,
                   .Radius = wheel->radius,
                   .WheelDampingRate = wheel->wheelDampingRate,
                   .SuspensionDistance = wheel->suspensionDistance,
                   .ForceAppPointDistance = wheel->forceAppPointDistance,
                   .Center = wheel->center,
                   .Spring = wheel->suspensionSpring.spring / MaxSpring,
                   .Damper = wheel->suspensionSpring.damper / MaxDamper,
                   .TargetPoint = wheel->suspensionSpring.targetPosition,
                   .ForwardFriction = FrictionShare(wheel->forwardFriction),
                   .SidewaysFriction = FrictionShare(wheel->sidewaysFriction)};
    return true;
}

void TunedWheelCollider::UpdateStiffness(float forward, float sideways)
{
    CheckFirstEnable();
    // Scales the grip only; the shape of both friction curves stays.
    wheel->forwardFriction.stiffness = forward;
    wheel->sidewaysFriction.stiffness = sideways;
}

void TunedWheelCollider::UpdateConfig(const TunedWheelColliderConfig& config)
{
    CheckFirstEnable();
    // Without a body the new config is dropped and only logged.
    if (!wheel->AttachedBody()) {
        Log::Error("WheelCollider without attached RigidBody");
        return;
    }
    wheelConfig.ForwardFriction = config.ForwardFriction;
    wheelConfig.SidewaysFriction = config.SidewaysFriction;
    // A partial config leaves the mass, size and suspension as they are.
    if (!config.IsFullConfig)
        return;

    wheel->mass = config.Mass;
    wheel->radius = config.Radius;
    wheel->wheelDampingRate = config.WheelDampingRate;
    wheel->suspensionDistance = config.SuspensionDistance;
    wheel->forceAppPointDistance = config.ForceAppPointDistance;
    wheel->center = config.Center;
    // Shares are clamped before scaling, so a spring of 1.2 gives 60000, the same as 1.
    wheel->suspensionSpring = {Math::Clamp01(config.Spring) * MaxSpring, Math::Clamp01(config.Damper) * MaxDamper,
                               config.TargetPoint};
}
