/*
 * Moves the enabled bodies through fixed steps and answers ray queries. A step refreshes the
 * colliders, accelerates the bodies, and gathers the pairs that could meet by a sweep along z;
 * each substep then tests those pairs, solves the contacts and moves the bodies, and the reporter
 * raises the hooks last. Pairs are gathered once, from bounds stretched by the travel of the whole
 * step, and the substeps share them. The frame systems put objects back at their stepped poses
 * before physics and blend them afterwards.
 */
#include "engine/physics/world/PhysicsWorld.h"

#include "engine/scene/FrameLoop.h"

namespace {

/// A step is divided until no approaching pair closes in by more metres than this in one go. A deeper first overlap
/// could be undone along the wrong axis, and would throw a car upwards.
constexpr float MaxApproach = 0.25f;
constexpr int MaxSubsteps = 8;

const FrameSystem restorePoses{Phase::BeforePhysics, [] { PhysicsWorld::Get().ShowPoses(1); }};
const FrameSystem simulate{Phase::Simulate, [] { PhysicsWorld::Get().Step(); }};
const FrameSystem blendPoses{Phase::AfterPhysics, [] { PhysicsWorld::Get().ShowPoses(Time::PhysicsBlend()); }};

Vec3 VelocityOf(const ColliderState& collider)
{
    return collider.body ? collider.body->velocity : Vec3{};
}

bool IsMoving(const ColliderState& collider)
{
    return collider.body && collider.body->IsMoving();
}

bool IsIn(LayerMask mask, const ColliderState& collider)
{
    return mask.Has(collider.owner.GetObject()->Layer());
}

// Each hit shortens the length, so a later collider replaces it only by being no farther away.
// Colliders that contain the origin are passed over. The direction must be a unit vector, and
// `accepts` must leave the collider's solid up to date, because it is swept right after.
template <class Filter>
std::optional<PhysicsWorld::RayHit> Nearest(const std::vector<ColliderState*>& colliders, Vec3 origin, Vec3 direction,
                                            float length, Filter accepts)
{
    const Bounds path = BoundsOfPath(origin, origin + direction * length);
    std::optional<PhysicsWorld::RayHit> nearest;
    for (ColliderState* collider : colliders) {
        if (!accepts(*collider, path))
            continue;
        if (const auto hit = collider->solid.Sweep(origin, 0, direction, length); hit && !hit->startedInside) {
            nearest = {collider, *hit};
            length = hit->distance;
        }
    }
    return nearest;
}

} // namespace

// Never destroyed, like the scenes.
PhysicsWorld& PhysicsWorld::Get()
{
    static auto* world = new PhysicsWorld;
    return *world;
}

void PhysicsWorld::Add(BodyState& body)
{
    const Object& object = *body.owner.GetObject();
    bodies.push_back(&body);
    bodyOfObject[&object] = &body;
    body.Enter();
    // Colliders below this object may have been attached to a body further up, or to none, so they
    // let go of it here.
    for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>())
        ColliderState::Of(*collider).LeaveBody();
}

void PhysicsWorld::Remove(BodyState& body)
{
    std::erase(bodies, &body);
    bodyOfObject.erase(body.owner.GetObject());
    // Colliders hold a bare pointer to their body, which must not outlast its removal.
    for (ColliderState* collider : colliders)
        if (collider->body == &body)
            collider->LeaveBody();
}

void PhysicsWorld::Add(ColliderState& collider)
{
    // Ids are not reused: a collider that is removed and added again gets a new one, so its old
    // touches are not taken for current ones.
    collider.id = ++lastColliderId;
    collider.isStale = true;
    colliders.push_back(&collider);
    sweep.push_back({.collider = &collider});
}

void PhysicsWorld::Remove(ColliderState& collider)
{
    collider.LeaveBody();
    std::erase(colliders, &collider);
    std::erase_if(sweep, [&](const SweepEntry& entry) { return entry.collider == &collider; });
}

// The search starts at the object itself, and the nearest body on the way up wins. Null when there
// is none.
BodyState* PhysicsWorld::BodyAbove(const Object& object) const
{
    for (const Object* at = &object; at; at = at->ParentOrNull())
        if (const auto found = bodyOfObject.find(at); found != bodyOfObject.end())
            return found->second;
    return nullptr;
}

void PhysicsWorld::SetLayersMeet(int layerA, int layerB, bool meet)
{
    // Written both ways, so that looking up either layer is enough. Parting layers 2 and 5 adds 5
    // to the entry of 2 and 2 to the entry of 5. A layer out of range throws.
    for (const auto& [layer, other] : {std::pair{layerA, layerB}, std::pair{layerB, layerA}}) {
        std::uint32_t& bits = ignoredLayers.at(size_t(layer)).bits;
        bits = meet ? bits & ~LayerMask::Only(other).bits : bits | LayerMask::Only(other).bits;
    }
}

std::optional<PhysicsWorld::RayHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float length,
                                                          LayerMask mask) const
{
    return Nearest(colliders, origin, direction, length, [mask](ColliderState& collider, const Bounds& path) {
        if (collider.owner.IsTrigger() || !IsIn(mask, collider))
            return false;
        // A ray may be cast between steps, so the collider is brought up to date before its bounds
        // are read, but only after the cheaper tests have let it through.
        collider.Refresh();
        return Overlap(path, collider.bounds);
    });
}

std::optional<PhysicsWorld::RayHit> PhysicsWorld::FindGround(Vec3 origin, Vec3 direction, float length, int layer) const
{
    const LayerMask ignored = ignoredLayers[size_t(layer)];
    // Nothing is refreshed here: the list and its bounds date from RefreshColliders in the same
    // step.
    return Nearest(ground, origin, direction, length, [ignored](const ColliderState& collider, const Bounds& path) {
        return Overlap(path, collider.bounds) && !IsIn(ignored, collider);
    });
}

void PhysicsWorld::ShowPoses(float blend)
{
    for (BodyState* body : bodies) {
        body->AcceptTeleport();
        body->Show(blend);
    }
}

void PhysicsWorld::Step()
{
    for (BodyState* body : bodies)
        body->BeginStep();
    // Has to precede the search for ground under the wheels, which reads the list rebuilt here.
    RefreshColliders();
    for (BodyState* body : bodies)
        body->Accelerate();

    // Waits for the accelerated velocities, as they decide how far each collider may reach in this
    // step.
    SortSweep();
    FindPairs();
    const int substeps = SubstepCount();
    for (int substep = 0; substep < substeps; ++substep)
        Advance(Time::PhysicsStep / float(substeps));
    for (BodyState* body : bodies)
        body->EndStep();
    // Last, because a hook may remove colliders to which the touches still point.
    reporter.Report(touches);
}

void PhysicsWorld::RefreshColliders()
{
    ground.clear();
    for (ColliderState* collider : colliders) {
        collider->Refresh();
        if (!collider->owner.IsTrigger() && !collider->IsDynamic())
            ground.push_back(collider);
    }
}

// An insertion sort, because the order hardly changes from one step to the next.
void PhysicsWorld::SortSweep()
{
    for (size_t i = 0; i < sweep.size(); ++i) {
        ColliderState& collider = *sweep[i].collider;
        sweep[i].reach = collider.bounds;
        sweep[i].body = collider.body;
        if (collider.body) {
            // The bounds grow only towards the travel, plus the skin on all sides. A travel of
            // (0.5, 0, -0.2) moves max.x out by 0.52 and min.z by 0.22, and the other sides by
            // 0.02.
            const Vec3 travel = collider.body->velocity * Time::PhysicsStep;
            sweep[i].reach.min += glm::min(travel, 0.0f) - ContactPatch::Skin;
            sweep[i].reach.max += glm::max(travel, 0.0f) + ContactPatch::Skin;
        }
        for (size_t at = i; at > 0 && sweep[at].reach.min.z < sweep[at - 1].reach.min.z; --at)
            std::swap(sweep[at], sweep[at - 1]);
    }
}

// Entries are sorted by their near z, so the inner loop can stop at the first that begins beyond
// the far end: if the first covers 0 to 2, one beginning at 2.1 ends the scan. Colliders of the
// same body are skipped, and so are two that have none.
void PhysicsWorld::FindPairs()
{
    touches.clear();
    for (auto first = sweep.begin(); first != sweep.end(); ++first)
        for (auto second = first + 1; second != sweep.end() && second->reach.min.z <= first->reach.max.z; ++second)
            if (first->body != second->body && Overlap(first->reach, second->reach))
                ConsiderPair(*first->collider, *second->collider);
    // The reporter keeps this order and does binary searches in it. It also makes the order of
    // solving independent of the sweep.
    std::ranges::sort(touches, {}, &Touch::key);
}

void PhysicsWorld::ConsiderPair(ColliderState& first, ColliderState& second)
{
    // Ordering by id gives a pair the same key in every step, whichever collider the sweep meets
    // first.
    ColliderState& a = first.id < second.id ? first : second;
    ColliderState& b = first.id < second.id ? second : first;
    const int triggers = a.owner.IsTrigger() + b.owner.IsTrigger();
    // One trigger with one solid collider passes even if neither is dynamic.
    if (triggers == 2 || (triggers == 0 && !a.IsDynamic() && !b.IsDynamic()))
        return;
    if (IsIn(ignoredLayers[size_t(a.owner.GetObject()->Layer())], b) || a.Ignores(b.owner))
        return;
    // The lower id sits above bit 32, the other in bits 1 to 32, and the trigger flag in bit 0:
    // ids 3 and 7 with a trigger give 3 << 33 | 15. With the flag in the key, a collider that
    // turns into a trigger ends its old touch and begins a new one.
    const std::uint64_t key = std::uint64_t(a.id) << 33 | std::uint64_t(b.id) << 1 | std::uint64_t(triggers);
    touches.push_back({.key = key, .a = &a, .b = &b, .isTrigger = triggers == 1, .isOld = reporter.WereTouching(key)});
}

// Only solid pairs that were not touching before count, since the danger lies in a first overlap.
// Closing in by 0.6 m in a step gives 0.6 / 0.25 = 2.4, so 3 substeps; 2.5 m would give 10 and is
// held to 8. Without such pairs the clamp yields 1.
int PhysicsWorld::SubstepCount() const
{
    float fastest = 0;
    for (const Touch& touch : touches)
        if (!touch.isTrigger && !touch.isOld)
            fastest = std::max(fastest, glm::distance(VelocityOf(*touch.a), VelocityOf(*touch.b)));
    return int(Math::Clamp(std::ceil(fastest * Time::PhysicsStep / MaxApproach), 1, MaxSubsteps));
}

// All touches are collected before solving, so that contacts sharing a body are solved together.
// Bodies move with the solved velocities, and their objects follow at once, before the next
// substep tests again.
void PhysicsWorld::Advance(float seconds)
{
    for (Touch& touch : touches)
        Collide(touch);
    solver.Solve(seconds);
    for (BodyState* body : bodies) {
        body->Move(seconds);
        body->Show(1);
    }
}

void PhysicsWorld::Collide(Touch& touch)
{
    ColliderState& a = *touch.a;
    ColliderState& b = *touch.b;
    // Worked out anew in each substep, because an earlier touch may have woken one of the bodies
    // in the meantime.
    touch.isResting = touch.isOld && !touch.isTrigger && !IsMoving(a) && !IsMoving(b);
    if (touch.isResting || (touch.isTrigger && touch.hasMet))
        return;
    a.Refresh();
    b.Refresh();
    const ContactPatch patch{a.solid, b.solid};
    if (patch.IsEmpty())
        return;

    // Only the first meeting of the step is recorded, and before the solver runs, so the relative
    // velocity is that of the blow and not of what is left after it.
    if (!std::exchange(touch.hasMet, true)) {
        touch.point = patch.Middle();
        touch.normal = patch.Points()[0].normal;
        touch.relativeVelocity = VelocityOf(b) - VelocityOf(a);
    }
    if (touch.isTrigger)
        return;
    // Reached only by solid contacts, so passing through a trigger wakes nobody.
    for (BodyState* body : {a.body, b.body})
        if (body)
            body->Wake();
    solver.Add(touch, patch);
}
