#pragma once

#include "engine/scene/Calls.h"
#include "engine/ui/Control.h"

class Toggle : public Control, public PointerClickHandler {
    COMPONENT(Toggle, Control)
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn; }
    /// Listeners hear of it only when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnWake() override;

    bool isOn = false;
    /// Shown while it is on, and while it is off.
    Ref<Object> onView;
    Ref<Object> offView;
    /// Of the toggles among its siblings that have this set, one is on at a time.
    bool exclusive = false;
    Calls onValueChanged;
};
