#pragma once

#include "engine/scene/Component.h"

/// An arrow that points at something near the overhead camera but outside its view.
class OffScreenIndicator : public Component {
    COMPONENT(OffScreenIndicator, Component)

public:
    /// In shares of the canvas's size.
    static constexpr float DistanceFromViewportCenter = 0.25f;

    Ref<Object> Target;
    /// The icon, which stays upright, and the arrow.
    Ref<Object> Foreground;
    Ref<Object> Background;
    /// Points at a target that the player has passed in this lap, rather than at one still to come.
    bool ShowIfBehind = false;
    /// The target's distance along the lap.
    float ProgressDistance = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    bool IsDue() const;
    /// Nothing while the target is in view or far away.
    std::optional<Vec2> DirectionToTarget() const;
};

/// Lets a scene object own an indicator, which goes when the object is hidden.
class OffScreenIndicatorReference : public Component {
    COMPONENT(OffScreenIndicatorReference, Component)

public:
    Ref<OffScreenIndicator> Indicator;

private:
    void OnDisable() override;
};
