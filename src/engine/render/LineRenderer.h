#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/EffectLook.h"

/// A ribbon through points.
class LineRenderer : public Drawable {
    COMPONENT(LineRenderer, Drawable)
public:
    std::vector<Vec3> positions;
    bool worldSpace = true;
    float startWidth = 0.2f;
    float endWidth = 0.2f;
    Color startColor;
    Color endColor;
    /// Its profile is a cut through the middle of this shape.
    EffectLook look = EffectLook::Soft;
    float additive = 0;
    /// Lies level, where otherwise it turns to the camera.
    bool flat = false;

    /// Adds points as needed.
    void SetPosition(int index, Vec3 position);

    bool HasContent() const override { return positions.size() > 1; }
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    Vec3 WorldPoint(size_t index) const;
};
