/*
 * Switches itself off on waking unless the device is a mobile one.
 */
#include "core/components/HideObjectForBuildStandalone.h"

#include "engine/device/Device.h"

REFLECT(HideObjectForBuildStandalone)

void HideObjectForBuildStandalone::OnWake()
{
    if (!Device::IsMobile())
        SetActive(false);
}
