#pragma once

#include "engine/scene/Component.h"

/// Keeps a hand, a lock or a stand-in button on its control, also when the window changes its shape.
class Pinned : public Component {
    COMPONENT(Pinned, Component)

public:
    /// `offset` is from the target's middle, in the units of the object's parent.
    static void To(Ref<Object> object, Ref<Object> target, Vec3 offset = {});

private:
    void OnLateFrame() override;

    Ref<Object> target;
    Vec3 offset;
};
