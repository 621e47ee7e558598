#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

/// Two solid colliders touching, as one of them sees it. A collider's object and its body's object are both told.
struct Contact {
    /// The other collider; empty in an exit caused by its destruction.
    Ref<Collider> collider;
    /// The other's body; empty for fixed scenery.
    Ref<Rigidbody> body;
    /// The object of that body, or else of the collider.
    Ref<Object> object;

    Vec3 point;
    /// Points from the other towards this one.
    Vec3 normal;
    /// What this side received during the step, in newton seconds.
    Vec3 impulse;
    /// The other's velocity less this one's, before the blow.
    Vec3 relativeVelocity;
};
