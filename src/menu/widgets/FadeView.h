#pragma once

#include "engine/scene/Component.h"

/// The backdrop that closes over a stage as it ends. Its template fades it in; from then on the world behind it is
/// left undrawn.
class FadeView : public Component {
    COMPONENT(FadeView, Component)

public:
    /// Runs `completed` a second later, unless the view is hidden first.
    void StartFade(Action completed);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine CoverWorld();
};
