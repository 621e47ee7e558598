#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/EffectLook.h"

/// Light that is only painted: a halo around a lamp, or a pool on the ground beneath it. One component makes a whole
/// row of them.
class Glow : public Drawable {
    COMPONENT(Glow, Drawable)
public:
    /// Its alpha is its strength.
    Color color;
    /// Width and height in metres; of a pool, width and length.
    Vec2 size{1};
    EffectLook look = EffectLook::Flare;
    /// Lies in the object's x-z plane.
    bool pool = false;
    /// Shines only as far as the sky says that it is night.
    bool nightOnly = false;

    /// The first is at `offset` from the object and each further one a `step` on.
    Vec3 offset;
    int count = 1;
    Vec3 step;
    /// Repeats the row on the other side of x = 0.
    bool mirrored = false;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    /// What the box depends on.
    struct Shape {
        Vec3 offset;
        Vec3 step;
        Vec2 size;
        int count;
        bool mirrored;
        unsigned poseVersion;
        bool operator==(const Shape&) const = default;
    };

    mutable std::optional<Shape> boundsShape;
    mutable Bounds worldBounds;
};
