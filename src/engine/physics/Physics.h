#pragma once

#include "engine/physics/Contact.h"
#include "engine/scene/Layers.h"

#include <span>

struct RaycastHit {
    Ref<Collider> collider;
    /// The collider's own object.
    Ref<Object> object;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions to the physical world, and who collides with whom. A query sees the solid colliders where their objects
/// are at that moment, and never a trigger. Directions need not be of unit length.
namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};

/// The nearest hit. A collider that the ray starts inside is skipped.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask = LayerMask::All());
/// Every collider that a moving sphere touches, nearest first; those it touches at the start have distance 0.
std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                      LayerMask mask = LayerMask::All());
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All());
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask = LayerMask::All());

/// An ignored pair raises neither contacts nor triggers. It stays so while either is disabled.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
/// The same for every pair of colliders at or beneath the two objects, hidden ones too.
void IgnoreCollision(const Object& a, const Object& b, bool ignore = true);
/// The same for those colliders against every collider at or beneath `b`: for one object against many, whose own
/// colliders are then gathered once.
void IgnoreCollision(std::span<const Ref<Collider>> colliders, const Object& b, bool ignore = true);
bool IsCollisionIgnored(const Collider& a, const Collider& b);
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);

} // namespace Physics
