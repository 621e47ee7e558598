#pragma once

#include "engine/physics/world/ContactPatch.h"
#include "engine/physics/world/Touch.h"

/// Resolves contacts with Bullet's solver. Only the bodies that touch something are handed to it.
class ContactSolver {
public:
    ContactSolver();
    ~ContactSolver();

    void Add(Touch& touch, const ContactPatch& patch);
    /// Changes the velocities of the bodies added since the last call, eases them apart, and adds to each touch's
    /// impulse.
    void Solve(float seconds);

private:
    struct Workspace;

    std::unique_ptr<Workspace> work;
};
