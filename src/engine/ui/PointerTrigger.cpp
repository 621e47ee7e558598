/*
 * Hands pointer events to the calls set up on the object and, for down, up and click, then to the
 * matching code event. Events are dropped while input is not accepted, except up, which depends on
 * the press alone.
 */
#include "engine/ui/PointerTrigger.h"

REFLECT(PointerTrigger, FIELDS(onDown, onUp, onClick, onEnter, onExit))

PointerTrigger::PointerTrigger()
{
    // A drawn scale of 1 makes the item walk in UiItems add no transform.
    pressedScale = 1;
    greyWhenLocked = false;
}

void PointerTrigger::OnPointerDown(const PointerEvent& event)
{
    if (!AcceptsInput())
        return;
    Control::OnPointerDown(event);
    onDown.Invoke();
    OnDown.SafeInvoke();
}

// Also when it was locked in between: whatever the press began must end.
void PointerTrigger::OnPointerUp(const PointerEvent& event)
{
    if (!IsPressed())
        return;
    Control::OnPointerUp(event);
    onUp.Invoke();
    OnUp.SafeInvoke();
}

void PointerTrigger::OnPointerClick(const PointerEvent&)
{
    if (!AcceptsInput())
        return;
    onClick.Invoke();
    OnClick.SafeInvoke();
}

void PointerTrigger::OnPointerEnter(const PointerEvent&)
{
    if (AcceptsInput())
        onEnter.Invoke();
}

void PointerTrigger::OnPointerExit(const PointerEvent&)
{
    if (AcceptsInput())
        onExit.Invoke();
}
