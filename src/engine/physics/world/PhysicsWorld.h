#pragma once

#include "engine/physics/world/BodyState.h"
#include "engine/physics/world/ColliderState.h"
#include "engine/physics/world/ContactSolver.h"
#include "engine/physics/world/TouchReporter.h"
#include "engine/scene/Layers.h"

#include <unordered_map>

/// The enabled bodies and colliders, and the step that moves them. Bullet finds and solves the contacts; pairing,
/// moving and sleeping are done here, so that a body which touches nothing costs next to nothing.
class PhysicsWorld {
public:
    struct RayHit {
        ColliderState* collider;
        Solid::Hit hit;
    };

    static PhysicsWorld& Get();

    void Add(BodyState& body);
    void Remove(BodyState& body);
    void Add(ColliderState& collider);
    void Remove(ColliderState& collider);
    /// In the order of their enabling. Refresh one before reading it.
    const std::vector<ColliderState*>& Colliders() const { return colliders; }
    BodyState* BodyAbove(const Object& object) const;
    void SetLayersMeet(int layerA, int layerB, bool meet);

    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask) const;
    /// During a step: the same among what a wheel on that layer may roll on.
    std::optional<RayHit> FindGround(Vec3 origin, Vec3 direction, float length, int layer) const;

    void Step();
    /// Puts every body's object at a share of the way through the last step.
    void ShowPoses(float blend);

private:
    struct SweepEntry {
        /// All that the collider may cover during the step.
        Bounds reach;
        ColliderState* collider;
        const BodyState* body;
    };

    void RefreshColliders();
    void SortSweep();
    void FindPairs();
    void ConsiderPair(ColliderState& first, ColliderState& second);
    int SubstepCount() const;
    void Collide(Touch& touch);
    void Advance(float seconds);

    std::vector<BodyState*> bodies;
    std::unordered_map<const Object*, BodyState*> bodyOfObject;
    std::vector<ColliderState*> colliders;
    std::vector<ColliderState*> ground;
    std::vector<SweepEntry> sweep;
    std::vector<Touch> touches;
    std::array<LayerMask, Layers::Count> ignoredLayers{};
    unsigned lastColliderId = 0;
    ContactSolver solver;
    TouchReporter reporter;
};
