/*
 * The update button opens the store link and leaves the popup up; only the close button passes the
 * turn to the next notification.
 */
#include "menu/popups/NewUpdateAvailablePopup.h"

#include "data/B.h"
#include "data/settings/Settings.h"
#include "engine/device/Device.h"
#include "menu/notifications/NotifyPopupController.h"

REFLECT(NewUpdateAvailablePopup, HANDLERS(OnPressedUpdateButton, OnPressedCloseButton))

void NewUpdateAvailablePopup::OnPressedUpdateButton()
{
    Device::OpenUrl(B::GameSettings().m_AppLink);
}

void NewUpdateAvailablePopup::OnPressedCloseButton()
{
    NotifyPopupController::PassOn(*this, true);
}
