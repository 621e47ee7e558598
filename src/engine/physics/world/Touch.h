#pragma once

#include "engine/physics/Collider.h"

struct ColliderState;

/// Two colliders that may meet during a step, and what came of it.
struct Touch {
    /// Both ids and whether it is a trigger pair; the lists of touches are sorted by it.
    std::uint64_t key = 0;
    /// Valid only until the step's hooks run.
    ColliderState* a = nullptr;
    ColliderState* b = nullptr;
    bool isTrigger = false;
    /// They touched in the step before.
    bool isOld = false;
    bool hasMet = false;
    /// An old contact in which nothing moves is neither tested nor reported.
    bool isResting = false;

    // As `a` sees them.
    Vec3 point;
    Vec3 normal;
    Vec3 impulse;
    Vec3 relativeVelocity;
};
