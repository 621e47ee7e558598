#pragma once

#include "engine/scene/Component.h"

/// Fades everything at and beneath its object, or takes it out of the pointer's reach.
class CanvasGroup final : public Component {
    COMPONENT(CanvasGroup, Component)
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Math::Clamp01(value); }

    /// When false, controls beneath it stop presses but do not act on them.
    bool interactable = true;
    /// When false, presses pass through.
    bool blocksRaycasts = true;

private:
    float alpha = 1;
};
