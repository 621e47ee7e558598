#pragma once

#include "engine/scene/Component.h"

/// Covers the game scene with the logo until the hub or the first race stands.
class SplashManager : public Component {
    COMPONENT(SplashManager, Component)

public:
    /// Empty in a scene without one.
    static Ref<SplashManager> Instance();

    /// At the end of the next frame. Harmless once it is closed.
    void Close();
    void SetScale(float scale) { logo->SetLocalScale(scale); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine CloseSoon();

    Ref<Object> logo;
};
