/*
 * Turns a press or a completed click, as clickOnPress decides, into one Click, so that the two
 * events do not both fire.
 */
#include "engine/ui/Button.h"

REFLECT(Button, FIELDS(onClick, clickOnPress), HANDLERS(Click))

void Button::Click()
{
    if (!AcceptsInput())
        return;
    AnnounceClick();
    onClick.Invoke();
    OnClick.SafeInvoke();
}

void Button::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    if (clickOnPress)
        Click();
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (!clickOnPress)
        Click();
}
