/*
 * Answers queries about the world's colliders and records which pairs must not meet. The overlap
 * and sphere queries share one filter, which drops triggers, unwanted layers and distant bounds
 * before the exact test on the solid, while Raycast leaves its search to PhysicsWorld. Ignored
 * pairs are listed in the ColliderState of both colliders, ignored layers in the world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/world/PhysicsWorld.h"

namespace {

/// Calls `visit` for each solid collider of the mask that may reach into the region.
template <class Visit>
void ForSolidsNear(const Bounds& region, LayerMask mask, Visit visit)
{
    for (ColliderState* collider : PhysicsWorld::Get().Colliders()) {
        if (collider->owner.IsTrigger() || !mask.Has(collider->owner.GetObject()->Layer()))
            continue;
        // Must come before the bounds are read: the object may have moved since they were built.
        collider->Refresh();
        if (Overlap(region, collider->bounds))
            visit(collider->owner, collider->solid);
    }
}

RaycastHit Describe(Collider& collider, const Solid::Hit& hit)
{
    return {&collider, collider.GetObject(), hit.point, hit.normal, hit.distance};
}

void SetIgnored(Collider& collider, Collider& other, bool ignore)
{
    auto& ignored = ColliderState::Of(collider).ignored;
    // Erasing first keeps a pair from being listed twice, and clears out empty entries on the way.
    std::erase_if(ignored, [&](const Ref<Collider>& entry) { return !entry || entry == &other; });
    if (ignore)
        ignored.emplace_back(&other);
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask)
{
    const auto nearest = PhysicsWorld::Get().Raycast(origin, Math::Normalized(direction), maxDistance, mask);
    return nearest ? std::optional(Describe(nearest->collider->owner, nearest->hit)) : std::nullopt;
}

std::vector<RaycastHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                               LayerMask mask)
{
    // The path's end below is direction * maxDistance: an unscaled (0, 0, 2) with a maxDistance of
    // 5 would search 10 metres.
    direction = Math::Normalized(direction);
    std::vector<RaycastHit> hits;
    ForSolidsNear(BoundsOfPath(origin, origin + direction * maxDistance, radius), mask,
                  [&](Collider& collider, const Solid& solid) {
                      if (const auto hit = solid.Sweep(origin, radius, direction, maxDistance))
                          hits.push_back(Describe(collider, *hit));
                  });
    // Stable, so that hits at equal distance, such as several at 0, keep the order in which the
    // world lists them.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask)
{
    std::vector<Ref<Collider>> found;
    ForSolidsNear(BoundsOfPath(center, center, radius), mask, [&](Collider& collider, const Solid& solid) {
        // The region is a cube around the sphere, so solids near its corners still have to be
        // ruled out. A centre inside a solid has distance 0.
        if (glm::distance(center, solid.ClosestPoint(center)) <= radius)
            found.emplace_back(&collider);
    });
    return found;
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask)
{
    const Solid box{center, glm::mat3_cast(rotation), halfSize};
    std::vector<Ref<Collider>> found;
    ForSolidsNear(box.Box(), mask, [&](Collider& collider, const Solid& solid) {
        // The patch puts a Skin around the box, so a solid that misses it by less may be found
        // too.
        if (!ContactPatch{box, solid}.IsEmpty())
            found.emplace_back(&collider);
    });
    return found;
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore)
{
    // Written to both sides, so that asking either one is enough.
    SetIgnored(a, b, ignore);
    SetIgnored(b, a, ignore);
}

void Physics::IgnoreCollision(const Object& a, const Object& b, bool ignore)
{
    IgnoreCollision(a.GetComponentsInChildren<Collider>(Hidden::Include), b, ignore);
}

void Physics::IgnoreCollision(std::span<const Ref<Collider>> colliders, const Object& b, bool ignore)
{
    const auto others = b.GetComponentsInChildren<Collider>(Hidden::Include);
    // Each entry is dereferenced, so a list that the caller has kept must not contain an empty
    // one.
    for (const Ref<Collider>& collider : colliders)
        for (const Ref<Collider>& other : others)
            IgnoreCollision(*collider, *other, ignore);
}

bool Physics::IsCollisionIgnored(const Collider& a, const Collider& b)
{
    return ColliderState::Of(a).Ignores(b);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    PhysicsWorld::Get().SetLayersMeet(layerA, layerB, !ignore);
}
