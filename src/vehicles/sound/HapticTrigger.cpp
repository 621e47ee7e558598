/*
 * Each time the component is enabled, hands its preset to HapticsManager, at once or after the set
 * delay.
 */
#include "vehicles/sound/HapticTrigger.h"

#include "core/util/TimedCalls.h"

REFLECT(HapticTrigger, FIELDS(HapticType, HasDelay, DelayDuration))

void HapticTrigger::OnEnable()
{
    const Action request = [this] { HapticsManager::TriggerHaptics(HapticType); };
    if (HasDelay)
        MonoBehaviourExtensions::MakeWaitCoroutine(this, DelayDuration, request);
    else
        request();
}
