#pragma once

#include "engine/scene/Component.h"

class Button;
class Label;

/// The popup that restarts the start-up: the start scene's login failure, and the menu's lost connection.
class SyncMessageBox : public Component {
    COMPONENT(SyncMessageBox, Component)

public:
    /// Restarts the whole start-up through the scene that clears everything.
    void OnPressedMessageBox();
    void OnPressedClose();
    void SetStateOfCLoseButton(bool state);
    /// The start scene's PLAY OFFLINE: asks first whether to go on without signing in.
    void OnPressedPlayOffline();

    Ref<Label> syncMessageBox;
    Ref<Button> syncButton;
    Ref<Button> closeButton;

private:
    void OnDestroy() override;
};
