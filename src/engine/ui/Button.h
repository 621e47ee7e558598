#pragma once

#include "engine/scene/Calls.h"
#include "engine/ui/Control.h"

class Button : public Control, public PointerClickHandler {
    COMPONENT(Button, Control)
public:
    /// Listeners added by code. Clearing them leaves the authored ones, which run first.
    Event<> OnClick;
    /// Clicks as the finger or key goes down, for controls where a moment matters.
    bool clickOnPress = false;

    /// Runs the listeners as a click would, unless the button accepts no input.
    void Click();
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Calls onClick;
};
