/*
 * Carries a vehicle on its wheels by turning suspension and tyre forces into impulses on the body.
 * Drive casts one ray for each wheel and sets up the levers through which it pushes, then runs
 * substeps that add up the impulses of all wheels and change the body's velocities. The pose does
 * not change here, so contact points and levers hold for the whole step. Results such as the load,
 * slip and lift are left in the wheel colliders, and whether a wheel is grounded also decides how
 * ContactSolver pushes the vehicle.
 */
#include "engine/physics/world/Vehicle.h"

#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace {

/// Slip is a ratio of speeds, which has no meaning at a standstill.
constexpr float SlowestSlipSpeed = 4;
// Keeps Grip from dividing by zero when the tyre does not slip at all.
constexpr float SmallestSlip = 0.0001f;
/// How many times harder than the spring the end of the travel is.
constexpr float BumpStopStiffness = 10;
/// A hard landing gives no more grip than this many times the resting load.
constexpr float MaxGripLoad = 2;
/// The cosine of the steepest lean at which a tyre still stands on its tread.
constexpr float SteepestGround = 0.5f;

float Inertia(const WheelCollider& wheel)
{
    return 0.5f * wheel.mass * wheel.radius * wheel.radius;
}

// Lift is measured from the resting position. With a suspension distance of 0.2 and a target of
// 0.3, the wheel can rise by 0.14 and drop by 0.06.
float TravelUp(const WheelCollider& wheel)
{
    return wheel.suspensionDistance * (1 - wheel.suspensionSpring.targetPosition);
}

float TravelDown(const WheelCollider& wheel)
{
    return wheel.suspensionDistance * wheel.suspensionSpring.targetPosition;
}

/// The impulse for each metre a second of sliding. It is solved for the end of the substep, so that however stiff the
/// tyre is, it can stop a slide but never reverse it.
float Grip(const WheelFrictionCurve& curve, float slip, float slipSpeed, float load, float yield, float seconds)
{
    slip = std::max(std::abs(slip), SmallestSlip);
    // Slip times slip speed is the sliding speed again, so this is the curve's impulse divided by
    // that speed.
    const float rate = curve.Evaluate(slip) * load * seconds / (slip * slipSpeed);
    // A rate of 30 with a yield of 0.1 gives 30 / 4 = 7.5, which takes away 0.75 of the slide.
    // However large the rate grows, the result stays below 1 / yield, which would take away all of
    // it.
    return rate / (1 + rate * yield);
}

} // namespace

float Vehicle::Lever::Speed(const BodyState& body) const
{
    // The speed of the contact point along the direction. The arm is offset × direction, so its
    // product with the angular velocity is the share that comes from turning.
    return glm::dot(body.velocity, direction) + glm::dot(body.angularVelocity, arm);
}

void Vehicle::Impulse::Add(const Lever& lever, float amount)
{
    linear += lever.direction * amount;
    angular += lever.arm * amount;
}

void Vehicle::Remove(const WheelCollider& wheel)
{
    std::erase_if(corners, [&](const Corner& corner) { return corner.wheel == &wheel; });
}

bool Vehicle::IsOnItsWheels() const
{
    return std::ranges::any_of(corners, [](const Corner& corner) { return corner.wheel->isGrounded; });
}

void Vehicle::Drive(BodyState& body, Vec3 acceleration)
{
    const glm::mat3 inverseInertia = body.WorldInverseInertia();
    for (Corner& corner : corners) {
        FindGround(*corner.wheel, body);
        if (corner.wheel->isGrounded)
            PlaceLevers(corner, body, inverseInertia);
    }

    // The chosen count has to be at least 1, as it divides the step.
    const int count = glm::length(body.velocity) < substeps.speedThreshold ? substeps.below : substeps.above;
    const float seconds = Time::PhysicsStep / float(count);
    const float mass = body.owner.Mass();
    // What each wheel carries at rest if all share evenly: 1200 kg on four wheels at 9.81 gives
    // 2943 N.
    const float restLoad = mass * -Physics::Gravity.y / float(corners.size());
    const Vec3 linearFreedom = body.LinearFreedom();
    const Vec3 angularFreedom = body.AngularFreedom();
    for (int substep = 0; substep < count; ++substep) {
        // Every wheel sees the same velocities, so their order gives no pull to one side.
        Impulse total;
        for (const Corner& corner : corners) {
            if (!corner.wheel->isGrounded) {
                // In the air only motor, brake and damping act on the spin. A grounded wheel is
                // turned inside RollTyre instead, so each wheel turns once in a substep.
                Turn(*corner.wheel, seconds);
                continue;
            }
            const float load = Spring(corner, body, restLoad, seconds);
            // Only the grip is capped; the body still gets the full push of the spring.
            const float gripLoad = std::min(load, MaxGripLoad * restLoad);
            total.Add(corner.up, load * seconds);
            total.Add(corner.forward, RollTyre(corner, body, gripLoad, seconds));
            total.Add(corner.sideways, HoldTyre(corner, body, gripLoad, seconds));
        }
        // Acceleration comes in the same portions as the spring impulses, so the two can balance
        // within each substep. The freedoms cancel motion along locked axes.
        body.velocity += (total.linear / mass + acceleration * seconds) * linearFreedom;
        body.angularVelocity += inverseInertia * total.angular * angularFreedom;
    }

    for (const Corner& corner : corners)
        corner.wheel->spinAngle =
            std::fmod(corner.wheel->spinAngle + corner.wheel->spin * Time::PhysicsStep, 2 * Math::Pi);
}

// The ray starts at the top of the fully raised tyre, so that it finds the ground after a hard landing too.
void Vehicle::FindGround(WheelCollider& wheel, const BodyState& body)
{
    const Vec3 up = body.rotation * Axis::Up;
    const float headroom = TravelUp(wheel) + wheel.radius;
    const Vec3 origin = wheel.GetObject()->TransformPoint(wheel.center) + up * headroom;
    // Reaches down to the bottom of the fully lowered tyre. With radius 0.3 and 0.1 of travel each
    // way the ray is 0.8 long; a hit at 0.7 is a lift of 0, and one at 0.6 a lift of 0.1.
    const auto ground = PhysicsWorld::Get().FindGround(origin, -up, headroom + TravelDown(wheel) + wheel.radius,
                                                       wheel.GetObject()->Layer());
    wheel.isGrounded = ground && glm::dot(ground->hit.normal, up) > SteepestGround;
    if (!wheel.isGrounded) {
        // Without ground the wheel hangs at the end of its travel.
        wheel.lift = -TravelDown(wheel);
        return;
    }
    wheel.lift = headroom + wheel.radius - ground->hit.distance;
    wheel.hit.collider = &ground->collider->owner;
    wheel.hit.point = ground->hit.point;
    wheel.hit.normal = ground->hit.normal;
}

void Vehicle::PlaceLevers(Corner& corner, const BodyState& body, const glm::mat3& inverseInertia) const
{
    const WheelCollider& wheel = *corner.wheel;
    const Vec3 normal = wheel.hit.normal;
    const Vec3 offset = wheel.hit.point - body.WorldCenterOfMass() + normal * wheel.forceAppPointDistance;
    const auto leverAlong = [&](Vec3 direction) {
        const Vec3 arm = glm::cross(offset, direction);
        // The change of speed at this point for each unit of impulse, from moving and from turning
        // the body.
        const float yield = 1 / body.owner.Mass() + glm::dot(arm, inverseInertia * arm);
        // The wheels push at once without seeing each other, so each may cancel only its share of
        // a slide. For 1000 kg on four wheels, pushing through the centre, the yield is 0.004: at
        // most 250 from each wheel, 1000 together.
        return Lever{direction, arm, yield * float(corners.size())};
    };

    const float steer = wheel.steerAngle * Math::DegToRad;
    // At zero steer the axle is the body's x axis and forward comes out as z; a positive angle
    // turns forward towards x. Crossing with the ground's normal keeps forward within the slope.
    const Vec3 axle = body.rotation * Vec3{std::cos(steer), 0, -std::sin(steer)};
    const Vec3 forward = Math::Normalized(glm::cross(axle, normal));
    corner.up = leverAlong(normal);
    corner.forward = leverAlong(forward);
    corner.sideways = leverAlong(glm::cross(normal, forward));
}

float Vehicle::Spring(const Corner& corner, const BodyState& body, float restLoad, float seconds)
{
    WheelCollider& wheel = *corner.wheel;
    const SuspensionSpring& spring = wheel.suspensionSpring;
    const float liftSpeed = -corner.up.Speed(body);
    // The ground was measured once for the step, so the lift is carried on here from the speed at
    // which body and ground approach.
    wheel.lift += liftSpeed * seconds;
    // Past the end of the travel the excess counts ten times more: with 0.1 of travel, a lift of
    // 0.12 gives 0.12 + 10 * 0.02 = 0.32.
    const float squeeze = wheel.lift + BumpStopStiffness * std::max(0.0f, wheel.lift - TravelUp(wheel));
    // At zero lift the spring carries just the resting load. The ground cannot pull, so the load
    // stops at zero.
    return wheel.hit.load = std::max(0.0f, restLoad + spring.spring * squeeze + spring.damper * liftSpeed);
}

// Returns the braking left over once the wheel stands still. With a braking of 5, a spin of 3 ends
// at 0 and leaves 2, while a spin of 8 ends at 3 and leaves nothing.
float Vehicle::Turn(WheelCollider& wheel, float seconds)
{
    const float spinPerTorque = seconds / Inertia(wheel);
    const float braking = wheel.brakeTorque * spinPerTorque;
    const float spin = wheel.spin + (wheel.motorTorque - wheel.wheelDampingRate * wheel.spin) * spinPerTorque;
    wheel.spin = spin - Math::Clamp(spin, -braking, braking);
    return std::max(0.0f, braking - std::abs(spin));
}

float Vehicle::RollTyre(const Corner& corner, const BodyState& body, float load, float seconds)
{
    WheelCollider& wheel = *corner.wheel;
    const float groundSpeed = corner.forward.Speed(body);
    const float treadSpeed = wheel.spin * wheel.radius;
    const float slipSpeed = std::max({std::abs(groundSpeed), std::abs(treadSpeed), SlowestSlipSpeed});
    wheel.hit.forwardSlip = (treadSpeed - groundSpeed) / slipSpeed;

    const float spareBraking = Turn(wheel, seconds);
    const float spinPerImpulse = wheel.radius / Inertia(wheel);
    // The impulse changes the spin as well as the body's speed, and both close the gap between
    // tread and ground.
    const float yield = corner.forward.yield + spinPerImpulse * wheel.radius;
    const float impulse = (wheel.spin * wheel.radius - groundSpeed) *
                          Grip(wheel.forwardFriction, wheel.hit.forwardSlip, slipSpeed, load, yield, seconds);
    const float kickback = -impulse * spinPerImpulse;
    // Spare braking absorbs the ground's reaction first, so a locked wheel stays locked until the
    // tyre turns it harder than the brake holds: a kickback of 6 against 2 leaves 4.
    wheel.spin += kickback - Math::Clamp(kickback, -spareBraking, spareBraking);
    return impulse;
}

float Vehicle::HoldTyre(const Corner& corner, const BodyState& body, float load, float seconds)
{
    WheelCollider& wheel = *corner.wheel;
    const float slide = corner.sideways.Speed(body);
    const float slipSpeed = std::max(std::abs(corner.forward.Speed(body)), SlowestSlipSpeed);
    // Sliding 1 m/s sideways at 10 m/s forward is a slip of 0.1. Below the slowest slip speed the
    // divisor stays at 4, so a nearly parked vehicle does not get huge slips.
    wheel.hit.sidewaysSlip = slide / slipSpeed;
    return -slide *
           Grip(wheel.sidewaysFriction, wheel.hit.sidewaysSlip, slipSpeed, load, corner.sideways.yield, seconds);
}
