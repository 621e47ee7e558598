#pragma once

#include "engine/tween/Tween.h"

/// Blocks the screen while a purchase or a backend request runs.
class RequestLoadingUI : public Component {
    COMPONENT(RequestLoadingUI, Component)

public:
    // On the scene's first, if it has one.
    static void EventStarted();
    static void CompleteEvent();

    /// Above 0, it closes by itself after that many real seconds.
    void EventStarted(float eventTime);
    void EventCompleted() { CloseThis(); }
    void CloseThis();

private:
    static Ref<RequestLoadingUI> Instance();

    Ref<Object> loadingBar;
    Tween timeout;
};
