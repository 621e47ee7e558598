/*
 * Turns pointer, key and one-touch input on a booster button into events that the booster panel
 * listens to. A press either starts aiming or tells why it can't, and the release then fires or
 * cancels. Each way of firing goes through Fire, which raises OnPressedUpCustomAbilityView and
 * takes a change in `firings` as proof that a booster went off. FireWithInstant relies on that
 * answer before it charges an instant booster.
 */
#include "core/profile/PlayerProfile.h"
#include "core/util/SetActiveIfBound.h"
#include "race_ui/boosters/CustomAbilityView.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"

bool CustomAbilityView::HoldsInstant()
{
    return PlayerCarAbilityViewController::limitlessInstant || PlayerProfile::InstantBoosterCount() > 0;
}

void CustomAbilityView::OnPointerDown(const PointerEvent&)
{
    if (IsClosed)
        return;
    if (remainingCountisZero) {
        cantUsedInstantBooster.SafeInvoke();
        OnBoosterNotReadyMessage.SafeInvoke("No Remaining");
        return;
    }
    if (notExposable)
        OnBoosterNotReadyMessage.SafeInvoke("Booster Not Available");
    if (viewInteractable || (!notExposable && IsInstantReady())) {
        ShowAiming(true);
        OnPressedDonwCustomAbilityView.SafeInvoke(this);
        return;
    }
    if (!notExposable) {
        if (LacksInstant())
            cantUsedInstantBooster.SafeInvoke();
        OnBoosterNotReadyMessage.SafeInvoke(LacksInstant() ? "No Instant" : "Booster is Not Ready");
    }
    OnPressedAtCoolDownInfo.SafeInvoke(this, true);
}

void CustomAbilityView::OnPointerUp(const PointerEvent& event)
{
    if (IsClosed || remainingCountisZero)
        return;
    if (!viewInteractable && !IsInstantReady()) {
        if (LacksInstant()) {
            cantUsedInstantBooster.SafeInvoke();
            OnBoosterCancelled.SafeInvoke("No Instant");
        } else {
            OnPressedAtCoolDownInfo.SafeInvoke(this, false);
        }
        return;
    }
    // OnPointerEnter clears what OnPointerExit set, so a finger that slides off the button and
    // back again before lifting still fires.
    const bool cancelled = isExit || event.cancelled;
    ShowAiming(false);
    if (cancelled) {
        OnPressedDownCancelled.SafeInvoke(this);
        OnBoosterCancelled.SafeInvoke("Booster Cancelled");
    } else if (viewInteractable) {
        Fire();
    } else if (FireWithInstant()) {
        OnUsedWithInstantBooster.SafeInvoke(this);
    }
}

void CustomAbilityView::OnPointerExit(const PointerEvent&)
{
    if (viewInteractable || (HoldsInstant() && isFirstCompleted))
        isExit = true;
}

void CustomAbilityView::OnPointerEnter(const PointerEvent&)
{
    isExit = false;
}

void CustomAbilityView::ImplementWithKey()
{
    // A key has no release to wait for, so aiming ends and the shot is tried at once. Without
    // isFirstCompleted an instant booster can't cut short the first cooldown.
    if (IsClosed || remainingCountisZero)
        return;
    ShowAiming(false);
    if (viewInteractable)
        Fire();
    else if (HoldsInstant() && isFirstCompleted)
        FireWithInstant();
    else
        OnPressedAtCoolDownInfo.SafeInvoke(this, true);
}

void CustomAbilityView::OnPressedOneTouch()
{
    SetActiveIfBound(oneTouchActivate, false);
    Fire();
}

bool CustomAbilityView::Fire()
{
    // The count is compared around the event, so a firing that raises `firings` after the handlers
    // have returned is reported as false.
    const int before = firings;
    OnPressedUpCustomAbilityView.SafeInvoke(this);
    return firings != before;
}

// A missile without a target, say, costs nothing.
bool CustomAbilityView::FireWithInstant()
{
    if (!Fire())
        return false;
    ReduceRemaingBooster.SafeInvoke();
    OnUpdateReaminingBoosterCount.SafeInvoke();
    return true;
}
