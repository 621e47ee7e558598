#pragma once

#include "engine/scene/Calls.h"
#include "engine/ui/Control.h"

/// Turns pointer events into authored calls. With no calls it still gives the other handlers on its object a key and
/// an area to be pressed in.
class PointerTrigger : public Control,
                       public PointerClickHandler,
                       public PointerEnterHandler,
                       public PointerExitHandler {
    COMPONENT(PointerTrigger, Control)
public:
    PointerTrigger();

    Event<> OnDown;
    Event<> OnUp;
    Event<> OnClick;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    Calls onDown;
    Calls onUp;
    Calls onClick;
    Calls onEnter;
    Calls onExit;
};
