#pragma once

#include "engine/scene/Calls.h"
#include "engine/ui/Control.h"

class Button : public Control, public PointerClickHandler {
    COMPONENT(Button, Control)
public:
    /// Listeners added by code. Clearing them leaves the authored ones, which run first.
    Event<> OnClick;

    /// Runs the listeners as a click would, unless the button accepts no input.
    void Click();
    void OnPointerClick(const PointerEvent& event) override;

private:
    Calls onClick;
};
