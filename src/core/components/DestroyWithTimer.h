#pragma once

#include "engine/scene/Component.h"

/// Destroys its object a while after it was last enabled.
class DestroyWithTimer : public Component {
    COMPONENT(DestroyWithTimer, Component)

public:
    /// Seconds.
    float Lifetime = 0;
    /// Counts on while the game is paused.
    bool UnscaledTime = false;

private:
    void OnEnable() override { _elapsed = 0; }
    void OnFrame() override;

    float _elapsed = 0;
};
