/*
 * Keeps the rage meter between 0 and its maximum and announces its changes through events.
 * HandeRageIntilized must come first, or added rage is dropped. ActivateRage only announces the
 * request; RageStarted and RageFinished switch the running flag, and the cooldown routine clears
 * inCoolDown at its end.
 */
#include "abilities/rage/RageObserver.h"

REFLECT(RageObserver)

void RageObserver::SetValue(float value)
{
    RageValue = Math::Clamp(value, 0, MaximumRageValue);
    OnRageValueChanged.SafeInvoke(this, Owner);
}

void RageObserver::AddRageValue(float amount)
{
    if (!rageInitiliazed || !CanIncreaseRage || rageActivated || inCoolDown)
        return;
    SetValue(RageValue + amount);
    if (fillMax)
        return;
    OnRageAdded.SafeInvoke(int(amount));
    // Exact equality works because SetValue clamps: 95 plus 10 is stored as 100. fillMax then
    // stays set until RageStarted, which keeps the full event to one per fill.
    if (RageValue == MaximumRageValue) {
        fillMax = true;
        OnRageSliderFull.SafeInvoke();
    }
}

void RageObserver::DecreaseRageValue(float step)
{
    SetValue(RageValue - step);
}

void RageObserver::ActivateRage()
{
    if (IsRageUsable())
        OnRageActivated.SafeInvoke(this, Owner);
    else
        OnRageCannotUse.SafeInvoke("Rage Is Not Ready");
}

void RageObserver::RageStarted()
{
    fillMax = false;
    rageActivated = true;
    OnRageStarted.SafeInvoke(this, Owner);
    OnRageStartedAntiCollision.SafeInvoke(Owner);
}

void RageObserver::RageFinished()
{
    rageActivated = false;
    OnRageFinished.SafeInvoke(this, Owner);
}

void RageObserver::HandeRageIntilized()
{
    rageInitiliazed = CanIncreaseRage = true;
    OnRageInitiliazed.SafeInvoke(this);
}

void RageObserver::StartFirstCoolDown()
{
    // Stopping the earlier routine keeps two countdowns from reporting at once.
    firstCoolDownCoroutine.Stop();
    firstCoolDownCoroutine = StartRoutine(CoolDown());
}

Routine RageObserver::CoolDown()
{
    FirstCoolDownStartedOfRage.SafeInvoke(this);
    for (float left = firstCoolDownTime; left > 0;) {
        co_await NextFrame();
        left -= Time::Delta();
        // The last report can fall below zero: 0.01 left less a frame of 0.02 gives -0.01.
        OnLastValueAtFirstCoolDown.SafeInvoke(this, left);
    }
    FirstCoolDownCompletedOfRage.SafeInvoke(this);
    // Cleared after the event, so rage added by its handlers is still dropped.
    inCoolDown = false;
}
