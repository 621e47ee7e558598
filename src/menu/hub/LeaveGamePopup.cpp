/*
 * Offers quitting only off mobile, and hides the popup before requesting it.
 */
#include "menu/hub/LeaveGamePopup.h"

#include "engine/device/Device.h"

REFLECT(LeaveGamePopup, HANDLERS(OnPressedQuit, OnPressedStay))

bool LeaveGamePopup::IsOffered()
{
    return !Device::IsMobile();
}

void LeaveGamePopup::OnPressedQuit()
{
    SetActive(false);
    Device::RequestQuit();
}
