/*
 * Holds an on/off state and shows the view that fits it. An exclusive toggle that goes on switches
 * off its exclusive siblings before its own listeners hear of it.
 */
#include "engine/ui/Toggle.h"

REFLECT(Toggle, FIELDS(isOn, exclusive, onValueChanged), OPTIONAL(onView, offView), HANDLERS(SetIsOn))

void Toggle::SetIsOn(bool value)
{
    if (value == isOn)
        return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(TextForm<bool>::Format(value));
    OnValueChanged.SafeInvoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
    isOn = value;
    if (onView)
        onView->SetActive(value);
    if (offView)
        offView->SetActive(!value);
    if (!value || !exclusive || !GetObject()->Parent())
        return;
    // `isOn` is already set, and switching a sibling off returns before this loop, so the calls do
    // not go round in circles.
    for (const Ref<Object>& sibling : GetObject()->Parent()->Children())
        if (const auto other = sibling ? sibling->GetComponent<Toggle>() : nullptr; other && other != this)
            if (other->exclusive)
                other->SetIsOn(false);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (!AcceptsInput())
        return;
    AnnounceClick();
    // Clicking an exclusive toggle that is on leaves it on.
    SetIsOn(exclusive || !isOn);
}

void Toggle::OnWake()
{
    SetIsOnWithoutNotify(isOn);
}
