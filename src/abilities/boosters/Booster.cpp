/*
 * Runs the state shared by boosters around effects that subclasses supply as callbacks. A normal
 * use goes through Fire, which spends the booster and counts down until it is Usable again. A
 * perk's use goes through FireForPerk, which has a cooldown of its own and leaves Usable alone.
 * Both lengths come from coolDownTime, which InitAbiltyData overwrites.
 */
#include "abilities/boosters/Booster.h"

#include "abilities/CarAbilityController.h"
#include "abilities/perks/Perk.h"
#include "engine/render/Sprite.h"

REFLECT(Booster, FIELDS(abilityViewSprite, coolDownTime, durationAtPlayer, durationAtOpponent, abilityEffectDistance,
                        abilityEffectPower, healtDamage, lockInRage))

void Booster::ImplementSpecialAbility()
{
    throw std::logic_error(fmt::format("firing {} from a perk is not implemented", Reflection().name));
}

void Booster::InitAbiltyData(const PlayerBoosterData& data)
{
    playerBoosterData = data;
    abilityEffectDistance = data.abilityEffectDistance;
    abilityEffectPower = data.abilityEffectPower;
    coolDownTime = data.abilityRenewTime;
    durationAtPlayer = data.abilityEffectTime;
    durationAtOpponent = data.abilityEffectTimeAtOpponent;
}

const Ref<CarController>& Booster::Car() const
{
    return CarAbilityController->CarController;
}

void Booster::StartCoolDown(float seconds)
{
    boosterCoroutine.Stop();
    boosterCoroutine = StartRoutine(RunInitialCoolDown(seconds));
}

void Booster::Fire(const Action& userRun)
{
    Usable = false;
    OnAbilityNonUsable.SafeInvoke(this);
    userRun();
    // A race-start cooldown still running would count the same currentCoolDownTime down and set
    // Usable too early.
    boosterCoroutine.Stop();
    subTimerCoroutine.Stop();
    subTimerCoroutine = StartRoutine(SetTimer());
}

void Booster::FireForPerk(const std::function<bool()>& effect)
{
    if (inBooster)
        return;
    specialAbilityCoroutine.Stop();
    // Set before the effect, or two cars whose perks answer each other's hits would never stop.
    inBooster = true;
    // An effect that did not take place costs nothing: the perk is not told and may fire again at
    // once.
    if (!effect()) {
        inBooster = false;
        return;
    }
    if (BelongToPerk)
        BelongToPerk->HandleUsed();
    specialAbilityCoroutine = StartRoutine(CoolDownPerkUse());
}

Routine Booster::CountDown(float seconds)
{
    currentCoolDownTime = seconds;
    while (currentCoolDownTime > 0) {
        co_await NextFrame();
        // At a coolDownCross of 2, a cooldown of 10 seconds ends after about 5.
        currentCoolDownTime -= Time::Delta() * coolDownCross;
    }
}

Routine Booster::RunInitialCoolDown(float seconds)
{
    InitCoolDownStart.SafeInvoke(this, seconds);
    co_await CountDown(seconds);
    InitCooldDonwTimeFinish.SafeInvoke(this);
    Usable = true;
}

Routine Booster::SetTimer()
{
    co_await CountDown(coolDownTime);
    Usable = true;
    OnAbilityUsable.SafeInvoke(this);
}

Routine Booster::CoolDownPerkUse()
{
    constexpr float RefillDelay = 1;
    for (float left = coolDownTime; left > 0; left -= Time::Delta()) {
        // Plain time, without coolDownCross: with 6 of 8 seconds left the slider gets 0.75.
        SpecialAbilityCoolDownSliderValue.SafeInvoke(this, left / coolDownTime);
        co_await NextFrame();
    }
    // Cleared before the delay, so a perk may fire in that last second; FireForPerk then stops
    // this routine before it sends 1.
    inBooster = false;
    co_await Seconds(RefillDelay);
    SpecialAbilityCoolDownSliderValue.SafeInvoke(this, 1);
}
