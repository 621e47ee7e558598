#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/EffectLook.h"

#include <deque>

/// A ribbon left behind its moving object.
class TrailRenderer : public Drawable {
    COMPONENT(TrailRenderer, Drawable)
public:
    /// How many seconds a point of it lasts.
    float time = 1;
    /// While off, it leaves a gap.
    bool emitting = true;
    float minVertexDistance = 0.5f;
    float width = 0.3f;
    Curve widthOverLife;
    /// Multiplies `colorOverLife`, which is evenly spaced from the head to the tail and fades out when empty.
    Color color;
    std::vector<Color> colorOverLife;
    /// Its profile is a cut through the middle of this shape.
    EffectLook look = EffectLook::Soft;
    float additive = 0;
    /// Lies level, like a tyre mark, where otherwise it turns to the camera.
    bool flat = false;

    void Clear() { points.clear(); }
    int PointCount() const { return int(points.size()); }

    bool HasContent() const override { return !points.empty(); }
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    struct Point {
        Vec3 position;
        double time;
        bool startsStretch;
    };

    static void AdvanceAll();
    static const struct FrameSystem system;

    void OnEnable() override;
    void OnDisable() override;
    void Advance();

    std::deque<Point> points;
    bool wasEmitting = false;
};
