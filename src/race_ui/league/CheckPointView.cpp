/*
 * Writes the remaining seconds with one decimal, so 12.34 reads 12.3, and lets the outcome replace
 * them in the same label.
 */
#include "race_ui/league/CheckPointView.h"

#include "engine/ui/Label.h"

REFLECT(CheckPointView, FIELDS(remainingTime))

void CheckPointView::HandleUpdateReaminingTime(float time)
{
    remainingTime->SetText(fmt::format("{:.1f}", time));
}

void CheckPointView::SetAsSuccess()
{
    remainingTime->SetText("SUCCESS");
}

void CheckPointView::SetAsFailed()
{
    remainingTime->SetText("FAILED");
}
