/*
 * Offers quitting except on mobile, and hides the popup before asking the device to quit.
 */
#include "menu/hub/QuitGamePopup.h"

#include "engine/device/Device.h"

REFLECT(QuitGamePopup, HANDLERS(OnPressedQuit, OnPressedStay))

bool QuitGamePopup::IsOffered()
{
    return !Device::IsMobile();
}

void QuitGamePopup::OnPressedQuit()
{
    SetActive(false);
    Device::RequestQuit();
}
