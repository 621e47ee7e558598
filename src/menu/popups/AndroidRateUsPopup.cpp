/*
 * Both answers to the rating request end by passing the turn on; the rating answer first stores
 * the flag and opens the store link from the settings.
 */
#include "menu/popups/AndroidRateUsPopup.h"

#include "core/profile/PlayerProfile.h"
#include "data/B.h"
#include "data/settings/Settings.h"
#include "engine/device/Device.h"
#include "menu/notifications/NotifyPopupController.h"

REFLECT(AndroidRateUsPopup, HANDLERS(OnPressedLaterRate, OnPressedRateUsPopup))

void AndroidRateUsPopup::OnPressedLaterRate()
{
    NotifyPopupController::PassOn(*this, true);
}

void AndroidRateUsPopup::OnPressedRateUsPopup()
{
    PlayerProfile::SetIsAndroidAppRated(true);
    Device::OpenUrl(B::GameSettings().m_AppLink);
    NotifyPopupController::PassOn(*this, true);
}
