#pragma once

#include "engine/scene/Component.h"

/// Bobs its text up and down for as long as it is shown.
class AnimatedInfoText : public Component {
    COMPONENT(AnimatedInfoText, Component)

public:
    /// How high it rises, in world units.
    float distance = 10;

private:
    void OnEnable() override;
    void OnDestroy() override;
};
