/*
 * Shows the stored rate when enabled, stores a new one at each choice, and passes the queue on
 * when done. The notice counts as seen once it appears, even if nothing is chosen.
 */
#include "menu/notifications/FrameRateMessageEventView.h"

#include "core/settings/SettingsProfile.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "menu/notifications/NotifyPopupController.h"

REFLECT(FrameRateMessageEventView,
        FIELDS(fps60Button, fps30Button, buttonSelectedColor, greenBattery, redBattery, batteryImage),
        HANDLERS(FrameRateSet, ONPressedDone))

void FrameRateMessageEventView::OnEnable()
{
    SetIsShowFrameRateMessage(true);
    SetFrameRateButton(SettingsProfile::Is30Fps());
}

// With true, the 30 button takes the selected colour, the 60 button turns white and the battery is
// green.
void FrameRateMessageEventView::SetFrameRateButton(bool fps)
{
    (fps ? fps60Button : fps30Button)->SetColor(Colors::White);
    (fps ? fps30Button : fps60Button)->SetColor(buttonSelectedColor);
    batteryImage->SetSprite(fps ? greenBattery : redBattery);
}

void FrameRateMessageEventView::FrameRateSet(bool fps)
{
    SetFrameRateButton(fps);
    SettingsProfile::SetIs30Fps(fps);
}

void FrameRateMessageEventView::ONPressedDone()
{
    NotifyPopupController::PassOn(*this, false);
}
