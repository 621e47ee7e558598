#pragma once

#include "engine/scene/Component.h"

/// The scene between a league race and the menu: shows an interstitial advert when the race's exit asked for one, then
/// hands over to what the exit wants next, as a rule the memory scene.
class IntersitialScene : public Component {
    COMPONENT(IntersitialScene, Component)

public:
    static constexpr char SceneName[] = "IntersitialAdScene";
    static constexpr char MemorySceneName[] = "MemoryScene";

    /// Set by the exit right before it loads the scene.
    inline static bool ShowAd = false;
    inline static std::function<void()> OnCompleted;

private:
    void OnStart() override;
    void Complete();
};
