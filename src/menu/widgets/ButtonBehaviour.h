#pragma once

#include "engine/ui/Pointer.h"
#include "online/analytics/AnalyticController.h"

class Animator;

/// Shrinks its object under the finger, and reports its clicks. Give the button beside it a `pressedScale` of 1.
class ButtonBehaviour : public Component,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerClickHandler {
    COMPONENT(ButtonBehaviour, Component)

public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnStart() override;
    void ScaleTo(float factor);

    float scaleFactor = 0.9f;
    bool IgnoreTweenAnimation = false;
    /// An empty name reports nothing.
    std::string clickEventName;
    AnalyticController::ButtonClickEventType clickEventType = AnalyticController::ButtonClickEventType::BaseType;
    Ref<Animator> anim;
    Vec3 initialScale{1};
};

/// Pulses its object once when it is told of a press.
class ButtonBehaviourNew : public Component {
    COMPONENT(ButtonBehaviourNew, Component)

public:
    void OnPressedButton();

private:
    float scaleValue = 1.1f;
};
