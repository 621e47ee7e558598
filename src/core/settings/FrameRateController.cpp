/*
 * Sets a target of 30 or 60 frames from the stored setting, whose setter calls this again.
 */
#include "core/settings/FrameRateController.h"

#include "core/settings/SettingsProfile.h"

REFLECT(FrameRateController)

void FrameRateController::InitFrameRate()
{
    Time::SetTargetFrameRate(SettingsProfile::Is30Fps() ? 30 : 60);
}
