#pragma once

#include "engine/ui/Pointer.h"

class Button;

/// Tells of presses on the interface that meet anything but one named object.
class UiEventListener : public Component {
    COMPONENT(UiEventListener, Component)

public:
    std::string listenedGameObjectName;
    /// Once for each other object under the press. Cleared when the listener is disabled.
    Event<> NotPressedTarget;

private:
    void OnFrame() override;
    void OnDisable() override { NotPressedTarget.Clear(); }
};

/// Locks and unlocks one button along with another.
class ButtonInteractableListener : public Component {
    COMPONENT(ButtonInteractableListener, Component)

private:
    void OnFrame() override;

    Ref<Button> listenedButton;
    Ref<Button> currentButton;
};

enum class SnapDirection { None, Left, Right };

/// Reports every finished drag as a snap to the left, whichever way it went.
class ScreenSnap : public Component, public DragHandler {
    COMPONENT(ScreenSnap, Component)

public:
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override { OnSnapped.SafeInvoke(SnapDirection::Left); }

    Event<SnapDirection> OnSnapped;
};
