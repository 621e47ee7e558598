#pragma once

#include "engine/physics/world/Touch.h"

/// Remembers who touches whom from step to step, and raises the contact and trigger hooks.
class TouchReporter {
public:
    bool WereTouching(std::uint64_t key) const;
    /// The hooks may do anything to the colliders.
    void Report(const std::vector<Touch>& touches);

private:
    struct Record {
        Touch touch;
        Ref<Collider> a;
        Ref<Collider> b;
    };

    static bool Contains(const std::vector<Record>& records, std::uint64_t key);

    std::vector<Record> current;
    std::vector<Record> previous;
};
