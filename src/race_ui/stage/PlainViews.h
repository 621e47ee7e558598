#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

/// A control that tells when it is held and when it is let go.
class DirectionButton : public Component, public PointerDownHandler, public PointerUpHandler {
    COMPONENT(DirectionButton, Component)

public:
    void OnPointerDown(const PointerEvent&) override { OnButtonPressing.SafeInvoke(); }
    void OnPointerUp(const PointerEvent&) override { OnButtonExit.SafeInvoke(); }

    Event<> OnButtonPressing;
    Event<> OnButtonExit;
};

/// A popup with nothing but a button that passes it.
class GameCompletedPopup : public Component {
    COMPONENT(GameCompletedPopup, Component)

public:
    void HandlePressedPass() { OnPressedPass.SafeInvoke(); }

    Event<> OnPressedPass;
};
