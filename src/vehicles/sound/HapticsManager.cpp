/*
 * Passes a preset on only while something listens and haptics are enabled.
 */
#include "vehicles/sound/HapticsManager.h"

#include "core/settings/SettingsProfile.h"

void HapticsManager::TriggerHaptics(Preset preset)
{
    if (OnRequested && SettingsProfile::IsHaptic())
        OnRequested.SafeInvoke(preset);
}
