#include "menu/popups/SmallViews.h"

REFLECT(InfoBox, HANDLERS(OnPressedOk))
REFLECT(BasicButton, OPTIONAL(PointerDownEvent))
REFLECT(TimeExpirePopup, FIELDS(miniPopup, mainPopup),
        HANDLERS(OnPressedStay, OnPressedNoThanks, OnPressedExit, OnPressedRaceOnAD, OnPressedRaceOnDiamond))

void InfoBox::OnPressedOk()
{
    SetActive(false);
}

void InfoBox::OnPointerClick(const PointerEvent& event)
{
    if (!event.cancelled && AcceptsInput())
        SetActive(false);
}

void BasicButton::OnPointerDown(const PointerEvent& event)
{
    if (!AcceptsInput())
        return;
    Control::OnPointerDown(event);
    PointerDownEvent.Invoke();
}

void TimeExpirePopup::OnPressedStay()
{
    miniPopup->SetActive(false);
    mainPopup->SetActive(true);
}

void TimeExpirePopup::OnPressedNoThanks()
{
    miniPopup->SetActive(true);
}
