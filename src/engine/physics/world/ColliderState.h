#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/world/Solid.h"

struct BodyState;

/// What the simulation keeps for a collider.
struct ColliderState {
    static ColliderState& Of(const Collider& collider) { return *collider.state; }

    explicit ColliderState(Collider& owner) : owner(owner) {}

    /// Catches up with the object's pose and with the body it belongs to.
    void Refresh()
    {
        if (isStale || poseVersion != owner.GetObject()->PoseVersion())
            Rebuild();
    }
    Solid CurrentSolid() const;
    void LeaveBody();
    /// Whether contacts can move it.
    bool IsDynamic() const;
    bool Ignores(const Collider& other) const;

    Collider& owner;
    /// New at each enabling. It puts pairs in an order that does not depend on addresses.
    unsigned id = 0;
    BodyState* body = nullptr;
    Solid solid;
    Bounds bounds;
    std::vector<Ref<Collider>> ignored;
    bool isStale = true;

private:
    void Rebuild();

    unsigned poseVersion = 0;
    unsigned hierarchyVersion = 0;
};
