#pragma once

#include "engine/scene/Component.h"

class PostEffect;

/// Feeds the race camera's full-screen effect: streaks with the player's speed, and a blur behind panels.
class MobilePostTelressor : public Component {
    COMPONENT(MobilePostTelressor, Component)

public:
    /// Empty in a scene without one.
    static Ref<MobilePostTelressor> Instance() { return instance; }

    void ToggleBlur(bool value);
    /// For good.
    void DisablePostProcessing();

private:
    void OnWake() override;
    void OnFrame() override;

    inline static Ref<MobilePostTelressor> instance;
    Ref<PostEffect> effect;
};
