#pragma once

#include "engine/scene/Component.h"

class Animator;
class AudioClip;

/// A window of the menu kit: shown and hidden through the window controller, which keeps the way back.
class Window : public Component {
    COMPONENT(Window, Component)

public:
    virtual void Open() = 0;
    virtual void Close() = 0;

    Action OnEnableAction;
    Action OnDisableAction;
    /// When set, going back runs this in place of closing the window.
    Action CustomBackAction;

protected:
    /// Once, when the window is made.
    virtual void OnCreated() {}
    void OnWake() override { OnCreated(); }
    void OnEnable() override;
    void OnDisable() override;
};

/// A window that plays its animator's "Show" and "Hide" and their sounds, and is put away once it has hidden.
class WindowWithShowHideAnimators : public Window {
    COMPONENT(WindowWithShowHideAnimators, Window)

public:
    void Open() override;
    void Close() override;
    bool IsInitialized() const { return isInitialized; }

    /// Real seconds before the first show, and between the hide and the window going away.
    float DellayFirstShow = 0.3f;
    float DellayToDesableGO = 0.3f;
    std::shared_ptr<AudioClip> ShowClip;
    std::shared_ptr<AudioClip> HideClip;

private:
    Routine Show();
    Routine Hide();
    Ref<Animator> WindowAnimator();

    RoutineHandle running;
    Ref<Animator> animator;
    bool isInitialized = false;
};
