#pragma once

#include "engine/scene/Component.h"

#include <vector>

class Rigidbody;

/// A developer's test of the explosion push: its button pushes the listed bodies away from this object.
class ExplosionTest : public Component {
    COMPONENT(ExplosionTest, Component)

public:
    /// Whatever was authored, the test always pushes with these.
    static constexpr float Force = 100;
    static constexpr float Radius = 20;

    void OnPressedExplosion();

    Ref<Rigidbody> rigidbody;
    float explosionForce = 0;
    float explosionRadius = 0;
    std::vector<Ref<Rigidbody>> rigidbodies;

private:
    void OnStart() override;
};

/// Holds a route and points along it for a developer to look at; it does nothing with them.
class PathTest : public Component {
    COMPONENT(PathTest, Component)

public:
    Ref<class WaypointCircuit> waypointCircuit;
    std::vector<Vec3> pathPoints;
};
