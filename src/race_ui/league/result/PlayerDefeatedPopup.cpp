/*
 * Bounces the popup in and fires OnShowCompleted two seconds after it is enabled.
 */
#include "race_ui/league/result/PlayerDefeatedPopup.h"

#include "engine/tween/Tween.h"

REFLECT(PlayerDefeatedPopup, OPTIONAL(newBG))

void PlayerDefeatedPopup::OnEnable()
{
    if (newBG)
        newBG->SetActive(true);
    Tween::Scale(GetObject(), 1, PopTime).SetEase(Ease::OutBounce);
    // Enabling it again restarts the wait, so the earlier one does not fire too.
    showCoroutine.Stop();
    showCoroutine = StartRoutine(Show());
}

Routine PlayerDefeatedPopup::Show()
{
    co_await Seconds(CompletedWait);
    OnShowCompleted.SafeInvoke();
}
