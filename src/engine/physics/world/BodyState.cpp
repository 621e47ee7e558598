/*
 * Moves a body through the physics steps and keeps its object in line with it. BeginStep saves the
 * pose before Move changes it, so that Show can place the object between the two. The object's
 * pose version reveals whether something else has moved it since. EndStep puts slow bodies to
 * sleep, after which Accelerate and Move pass them over until Wake. Inertia is worked out lazily,
 * once something has marked it stale.
 */
#include "engine/physics/world/BodyState.h"

#include "engine/physics/Physics.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace {

constexpr float MaxAngularSpeed = 7;
constexpr float RestSpeed = 0.05f;
constexpr float SecondsBeforeSleep = 0.2f;
// A sleeper that is only slid along what it lies on sleeps on, which makes a body that is placed every frame cheap.
constexpr float WakingRise = 0.02f;
// The dot product of two rotations is the cosine of half the angle between them, so this allows a
// turn of about 1.6 degrees.
constexpr float WakingTurnCosine = 0.9999f;
constexpr float SmallestInertiaBox = 0.1f;

Vec3 FreeAxes(int frozenBits)
{
    return {!(frozenBits & 1), !(frozenBits & 2), !(frozenBits & 4)};
}

std::optional<Bounds> LocalBoundsOfSolids(const BodyState& body)
{
    const Object& object = *body.owner.GetObject();
    const glm::mat3 toLocal = glm::mat3_cast(glm::conjugate(object.Rotation()));
    std::optional<Bounds> all;
    for (ColliderState* collider : PhysicsWorld::Get().Colliders()) {
        // May change the collider's body, so it comes before the test.
        collider->Refresh();
        if (collider->body != &body || collider->owner.IsTrigger())
            continue;
        Solid local = collider->solid;
        local.center = toLocal * (local.center - object.Position());
        local.axes = toLocal * local.axes;
        const Bounds box = local.Box();
        all = all ? Bounds{glm::min(all->min, box.min), glm::max(all->max, box.max)} : box;
    }
    return all;
}

} // namespace

void BodyState::Enter()
{
    RememberShownPose();
    position = previousPosition = shownPosition;
    rotation = previousRotation = shownRotation;
    showsAnotherPose = false;
    ShapeChanged();
    Wake();
}

void BodyState::RememberShownPose()
{
    const Object& object = *owner.GetObject();
    // Read back from the object, because AcceptTeleport compares for exact equality.
    shownPosition = object.Position();
    shownRotation = object.Rotation();
    shownVersion = object.PoseVersion();
}

// Position and rotation are judged apart: turning a fast body must not pull it back to its interpolated position.
void BodyState::AcceptTeleport()
{
    const Object& object = *owner.GetObject();
    if (object.PoseVersion() == shownVersion)
        return;
    // The previous position is set too, or Show would glide the object from the old place to the
    // new.
    if (object.Position() != shownPosition)
        position = previousPosition = object.Position();
    if (object.Rotation() != shownRotation)
        rotation = previousRotation = object.Rotation();
    RememberShownPose();
    if (isAsleep && (std::abs(position.y - restHeight) > WakingRise ||
                     std::abs(glm::dot(rotation, restRotation)) < WakingTurnCosine))
        Wake();
}

void BodyState::Show(float blend)
{
    // After a blended pose the exact one is written once, and then a body at rest is left alone.
    // Its pose version stands still, so its colliders need no rebuild.
    const bool between = blend < 1 && (position != previousPosition || rotation != previousRotation);
    if (between)
        owner.GetObject()->SetPose(Math::Lerp(previousPosition, position, blend),
                                   Math::Lerp(previousRotation, rotation, blend));
    else if (showsAnotherPose)
        owner.GetObject()->SetPose(position, rotation);
    else
        return;
    showsAnotherPose = between;
    RememberShownPose();
}

void BodyState::BeginStep()
{
    AcceptTeleport();
    previousPosition = position;
    previousRotation = rotation;
}

void BodyState::Accelerate()
{
    if (!IsMoving())
        return;
    constexpr float step = Time::PhysicsStep;
    RefreshInertia();
    // Clamped so that strong drag stops the body instead of reversing it: a drag * step of 1.2
    // gives 0, not -0.2.
    velocity *= std::max(0.0f, 1 - owner.drag * step);
    angularVelocity *= std::max(0.0f, 1 - owner.angularDrag * step);

    // Taking the force also empties it, so a push lasts for one step.
    const Vec3 acceleration = std::exchange(force, {}) / owner.mass + (owner.useGravity ? Physics::Gravity : Vec3{});
    if (vehicle.HasWheels())
        vehicle.Drive(*this, acceleration);
    else
        velocity += acceleration * step;
    // Comes last, since the acceleration may have added speed along frozen axes.
    ApplyConstraints();
}

void BodyState::ApplyConstraints()
{
    velocity *= LinearFreedom();
    angularVelocity *= AngularFreedom();
    if (const float speed = glm::length(angularVelocity); speed > MaxAngularSpeed)
        angularVelocity *= MaxAngularSpeed / speed;
}

void BodyState::Move(float seconds)
{
    // The quaternion's vector part takes half the angle: 2 radians a second for 0.02 seconds gives
    // 0.02, a turn of about 0.04. It multiplies from the left because the velocity is about world
    // axes.
    if (IsMoving())
        Displace(velocity * seconds, glm::normalize(Quat{1, angularVelocity * (seconds / 2)} * rotation));
}

void BodyState::Displace(Vec3 shift, Quat newRotation)
{
    // The bracket undoes what the turn does to the centre of mass, which thus moves by exactly
    // `shift`. It needs the old rotation, so that is replaced afterwards.
    position += shift + (rotation * centerOfMass - newRotation * centerOfMass);
    rotation = newRotation;
    showsAnotherPose = true;
}

void BodyState::EndStep()
{
    if (!IsMoving())
        return;
    const bool atRest =
        !vehicle.HasWheels() && glm::length(velocity) < RestSpeed && glm::length(angularVelocity) < RestSpeed;
    secondsAtRest = atRest ? secondsAtRest + Time::PhysicsStep : 0;
    if (secondsAtRest >= SecondsBeforeSleep) {
        isAsleep = true;
        velocity = angularVelocity = {};
        restHeight = position.y;
        restRotation = rotation;
    }
}

void BodyState::Wake()
{
    // Only a sleeper's clock is reset, so waking an already wakeful body again and again does not
    // keep it from falling asleep.
    if (std::exchange(isAsleep, false))
        secondsAtRest = 0;
}

void BodyState::RefreshInertia()
{
    if (!inertiaIsStale)
        return;
    const Bounds box = LocalBoundsOfSolids(*this).value_or(Bounds{Vec3{-0.5f}, Vec3{0.5f}});
    // The least size keeps flat and point-like shapes from an inertia of 0, by which
    // WorldInverseInertia divides.
    const Vec3 size = glm::max(box.Size(), SmallestInertiaBox);
    const Vec3 square = size * size;
    // The formula for a solid box: 12 kg measuring 1, 2 and 3 metres gives (13, 10, 5) before
    // scaling.
    inertia =
        Vec3{square.y + square.z, square.x + square.z, square.x + square.y} * owner.inertiaScale * (owner.mass / 12);
    centerOfMass = owner.centerOfMass.value_or(box.Center());
    inertiaIsStale = false;
}

glm::mat3 BodyState::WorldInverseInertia() const
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Turns into local axes, divides by the inertia there and turns back. The inertia must have
    // been refreshed before.
    return glm::mat3{axes[0] / inertia.x, axes[1] / inertia.y, axes[2] / inertia.z} * glm::transpose(axes);
}

Vec3 BodyState::LinearFreedom() const
{
    return FreeAxes(int(owner.constraints));
}

Vec3 BodyState::AngularFreedom() const
{
    // Brings the rotation bits 8, 16 and 32 down to 1, 2 and 4: FreezeRotationY gives 16 >> 3 = 2,
    // hence (1, 0, 1).
    return FreeAxes(int(owner.constraints) >> 3);
}
