/*
 * Feeds touching pairs to Bullet's sequential impulse solver and brings the results back. Add
 * copies each dynamic body into a pooled Bullet body the first time it turns up, and builds one
 * manifold for the pair; Solve runs Bullet on the lot, writes velocities and poses back and adds
 * the impulses to the touches. Touches are held by pointer between the two calls, so they must
 * stay where they are until Solve returns. Solve then empties the workspace but keeps the pooled
 * bodies for the next round.
 */
#include "engine/physics/world/ContactSolver.h"

#include "engine/physics/world/BodyState.h"
#include "engine/physics/world/BulletMath.h"
#include "engine/physics/world/ColliderState.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

namespace {

/// Slower blows do not bounce.
constexpr float BounceSpeed = 2;
/// A normal with more of a vertical part than this supports rather than blocks.
constexpr float SteepNormal = 0.8f;

btContactSolverInfo SolverSettings(float seconds)
{
    btContactSolverInfo settings;
    settings.m_timeStep = seconds;
    // Bullet reports the impulses only when warm starting is on.
    settings.m_solverMode = SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_USE_WARMSTARTING;
    settings.m_restitutionVelocityThreshold = BounceSpeed;
    // Overlap is always undone by moving the bodies, never by speeding them up.
    settings.m_splitImpulse = true;
    // Bullet splits off only overlap deeper than this. Overlapping gaps are negative, so zero
    // takes in every overlap.
    settings.m_splitImpulsePenetrationThreshold = 0;
    return settings;
}

// One grounded wheel is enough. In the air or on its roof a vehicle takes contacts like any other
// body.
bool IsDriving(const ColliderState& collider)
{
    return collider.IsDynamic() && collider.body->vehicle.IsOnItsWheels();
}

// Tyres that hold several g would trip a vehicle over any push above its centre of mass, and a wedge under its nose
// would launch it. So it is pushed at that height, and other bodies push it only level and without friction.

Vec3 PushPoint(const ColliderState& collider, Vec3 point, Vec3 normal)
{
    // At the height of the centre of mass a level push has no arm that could pitch or roll the
    // vehicle; it can still turn it about the vertical.
    if (IsDriving(collider) && std::abs(normal.y) < SteepNormal)
        point.y = collider.body->WorldCenterOfMass().y;
    return point;
}

// Contacts with anything that is not dynamic are left alone, so a wall still pushes along its own
// normal and with friction.
bool IsShove(const Touch& touch)
{
    return touch.a->IsDynamic() && touch.b->IsDynamic() && (IsDriving(*touch.a) || IsDriving(*touch.b));
}

Vec3 PushDirection(const Touch& touch, Vec3 normal)
{
    if (!IsShove(touch))
        return normal;
    // A mostly vertical normal says little about which way is sideways, so the line from the
    // second centre to the first is used, which has the same sense as the normal. A normal of
    // (0.8, 0.6, 0) is merely levelled to (1, 0, 0).
    const Vec3 apart = std::abs(normal.y) < SteepNormal ? normal : touch.a->solid.center - touch.b->solid.center;
    const Vec3 level = Math::Normalized({apart.x, 0, apart.z});
    // With one centre straight above the other no level direction is left, and the contact keeps
    // its own normal.
    return level == Vec3{} ? normal : level;
}

} // namespace

// The lists run in parallel: body i belongs to entry i, and manifold i to touch i. Solve relies on
// both when it hands out results.
struct ContactSolver::Workspace {
    struct Entry {
        BodyState* state;
        // Where the centre was when the body was copied in; WriteBack measures the displacement
        // from it.
        Vec3 centerOfMass;
    };

    btRigidBody& BodyFor(const ColliderState& collider);
    void WriteBack(size_t index) const;

    btSequentialImpulseConstraintSolver solver;
    // Stands in for every collider that is not dynamic. With no mass it takes no push, so all of
    // them can share it, and it needs no place in the body list.
    btRigidBody fixed{0, nullptr, nullptr};
    /// Reused; the first `entries.size()` are in use.
    std::deque<btRigidBody> bodies;
    std::vector<Entry> entries;
    std::vector<btCollisionObject*> bodyList;
    std::vector<btPersistentManifold> manifolds;
    std::vector<btPersistentManifold*> manifoldList;
    std::vector<Touch*> touches;
};

btRigidBody& ContactSolver::Workspace::BodyFor(const ColliderState& collider)
{
    if (!collider.IsDynamic())
        return fixed;
    BodyState& state = *collider.body;
    // A body in several contacts must map to a single Bullet body, or the contacts would be solved
    // without knowledge of each other.
    const auto index = size_t(std::ranges::find(entries, &state, &Entry::state) - entries.begin());
    if (index < entries.size())
        return bodies[index];

    // Growing a deque at its end leaves references to its elements valid, and the manifolds and
    // the body list hold such references. Clearing the flags switches off Bullet's own gyroscopic
    // force.
    if (index == bodies.size())
        bodies.emplace_back(1, nullptr, nullptr).setFlags(0);
    state.RefreshInertia();
    entries.push_back({&state, state.WorldCenterOfMass()});
    btRigidBody& body = bodies[index];
    body.setLinearFactor(ToBullet(state.LinearFreedom()));
    body.setAngularFactor(ToBullet(state.AngularFreedom()));
    body.setMassProps(state.owner.Mass(), ToBullet(state.inertia));
    // Comes after the mass, because setting the transform also makes Bullet work out the world
    // inertia from the local one.
    body.setCenterOfMassTransform(ToBullet(entries.back().centerOfMass, glm::mat3_cast(state.rotation)));
    body.setLinearVelocity(ToBullet(state.velocity));
    body.setAngularVelocity(ToBullet(state.angularVelocity));
    bodyList.push_back(&body);
    return body;
}

void ContactSolver::Workspace::WriteBack(size_t index) const
{
    const btRigidBody& body = bodies[index];
    BodyState& state = *entries[index].state;
    state.velocity = FromBullet(body.getLinearVelocity());
    state.angularVelocity = FromBullet(body.getAngularVelocity());
    state.ApplyConstraints();
    // Bullet has moved the body only by the push that undoes overlap; travel from its velocity is
    // not in this difference and is left to the Move that follows.
    state.Displace(FromBullet(body.getCenterOfMassPosition()) - entries[index].centerOfMass,
                   glm::normalize(FromBullet(body.getOrientation())));
}

ContactSolver::ContactSolver() : work(std::make_unique<Workspace>()) {}

ContactSolver::~ContactSolver() = default;

void ContactSolver::Add(Touch& touch, const ContactPatch& patch)
{
    const Collider& a = touch.a->owner;
    const Collider& b = touch.b->owner;
    btPersistentManifold& manifold = work->manifolds.emplace_back();
    btRigidBody& bodyA = work->BodyFor(*touch.a);
    manifold.setBodies(&bodyA, &work->BodyFor(*touch.b));
    manifold.setContactBreakingThreshold(ContactPatch::Skin);
    // Bullet skips points with a wider gap than this, so the huge value keeps those that are
    // within the skin but do not overlap yet.
    manifold.setContactProcessingThreshold(BT_LARGE_FLOAT);
    for (const ContactPatch::Point& point : patch.Points()) {
        const Vec3 normal = PushDirection(touch, point.normal);
        btManifoldPoint contact{{0, 0, 0}, {0, 0, 0}, ToBullet(normal), point.gap};
        // Each side has its own point: a vehicle may be pushed at the height of its centre while
        // the other body is pushed where it was struck.
        contact.m_positionWorldOnA = ToBullet(PushPoint(*touch.a, point.position, normal));
        contact.m_positionWorldOnB = ToBullet(PushPoint(*touch.b, point.position, normal));
        contact.m_combinedFriction = IsShove(touch) ? 0 : (a.friction + b.friction) / 2;
        contact.m_combinedRestitution = (a.bounciness + b.bounciness) / 2;
        manifold.addManifoldPoint(contact);
    }
    work->touches.push_back(&touch);
}

void ContactSolver::Solve(float seconds)
{
    if (work->touches.empty())
        return;
    // The pointers are gathered only now, since the vector may have moved its manifolds while Add
    // was growing it.
    for (btPersistentManifold& manifold : work->manifolds)
        work->manifoldList.push_back(&manifold);
    work->solver.solveGroup(work->bodyList.data(), int(work->bodyList.size()), work->manifoldList.data(),
                            int(work->manifoldList.size()), nullptr, 0, SolverSettings(seconds), nullptr, nullptr);

    for (size_t i = 0; i < work->entries.size(); ++i)
        work->WriteBack(i);
    // Only the push along the normal is counted, not friction. The normal points towards the first
    // collider, so the sum is what that one received, and it builds up over the substeps of a
    // step.
    for (size_t i = 0; i < work->touches.size(); ++i) {
        for (int point = 0; point < work->manifolds[i].getNumContacts(); ++point) {
            const btManifoldPoint& contact = work->manifolds[i].getContactPoint(point);
            work->touches[i]->impulse += FromBullet(contact.m_normalWorldOnB) * contact.getAppliedImpulse();
        }
    }

    work->entries.clear();
    work->bodyList.clear();
    work->manifolds.clear();
    work->manifoldList.clear();
    work->touches.clear();
}
