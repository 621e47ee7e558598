#pragma once

#include "engine/scene/Component.h"

/// The backdrop that closes over a stage as it ends. Its template fades it in; once it is opaque, the world behind it
/// is left undrawn until it is hidden.
class FadeView : public Component {
    COMPONENT(FadeView, Component)

public:
    /// Runs `completed` a second later, unless the view is hidden first.
    void StartFade(Action completed);

private:
    void OnDisable() override;
    void Cover(bool covered);

    bool covers = false;
};
