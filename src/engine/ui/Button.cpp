#include "engine/ui/Button.h"

REFLECT(Button, FIELDS(onClick), HANDLERS(Click))

void Button::Click()
{
    if (!AcceptsInput())
        return;
    AnnounceClick();
    onClick.Invoke();
    OnClick.SafeInvoke();
}

void Button::OnPointerClick(const PointerEvent&)
{
    Click();
}
