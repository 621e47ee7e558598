/*
 * Keeps the racer's combo total; listeners hear the amount even without a racer.
 */
#include "abilities/observers/ComboObserver.h"

#include "race/setup/Racer.h"

REFLECT(ComboObserver)

void ComboObserver::AddComboValue(int amount)
{
    if (racer)
        racer->racerCurrentComboScore += amount;
    OnDeltaComboValueChanged.SafeInvoke(amount);
}
