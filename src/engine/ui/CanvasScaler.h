#pragma once

#include "engine/scene/Component.h"

/// Says how large a unit of the canvas on the same object is. A canvas without one behaves as with a default one.
class CanvasScaler : public Component {
    COMPONENT(CanvasScaler, Component)
public:
    static constexpr Vec2 DefaultReference{1920, 1080};

    /// Pixels to a unit. Without a match the whole reference area fits the screen, and the canvas grows past it.
    static float ScaleFor(Vec2 screen, Vec2 reference = DefaultReference, std::optional<float> match = {});

    Vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vec2 value);
    /// 0 scales with the screen's width, 1 with its height.
    std::optional<float> Match() const { return match; }
    void SetMatch(std::optional<float> value);

private:
    void Refit();

    Vec2 referenceResolution = DefaultReference;
    std::optional<float> match;
};
