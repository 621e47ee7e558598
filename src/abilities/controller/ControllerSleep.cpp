/*
 * Casts the sleep booster from this car and slows the cars it catches. A cast picks its victims by
 * range, plays the wave and calls ExposeSleep on each victim's own controller, so the slowdown
 * runs as a routine of the victim, not of the caster. The two routines have separate handles, so a
 * car can cast while it is asleep itself.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/boosters/AbilityCircleDrawer.h"
#include "abilities/boosters/SleepAbility.h"
#include "abilities/controller/BoosterFeedback.h"
#include "abilities/controller/ExposureRules.h"
#include "abilities/perks/PerkBonus.h"
#include "vehicles/physics/CarController.h"

void CarAbilityController::SleepMode(Ref<SleepAbility> sleep)
{
    if (sleep)
        Restart(sleepRun, RunSleep(sleep));
    else
        Log::Error("Null");
}

Routine CarAbilityController::RunSleep(Ref<SleepAbility> sleep)
{
    constexpr float CastSeconds = 4;
    sleep->OnBoosterStartUsed.SafeInvoke(sleep);
    const float wider = PerkBonus::Largest(perks, &Perk::GetMoreRadiusPercentage, *sleep).Use();
    const float range = sleep->abilityEffectDistance * (1 + wider);
    // The victims are fixed here, before the wave plays and the perks are told. A rival that
    // drives into range during the cast is not hit.
    const Cars victims = RivalsWithin(range);
    CastSleep(range);
    // Each perk that widens this booster is told, not just the one picked for `range`.
    for (const Ref<Perk>& perk : perks)
        if (perk->GetMoreRadiusPercentage(*sleep) > 0)
            perk->AfterUsedTriggerBooster(*sleep);
    OnSleepAbilityStart.SafeInvoke();
    const float longer = PerkBonus::Largest(perks, &Perk::GetMoreTimePercentage, *sleep).Use();
    // Must be set before the victims are hit, as SufferSleep adds it to its wait. A share of 0.5
    // on 4 seconds gives 2 more.
    sleep->extraPerkTime = longer * sleep->durationAtPlayer;
    PutToSleep(victims, sleep);

    co_await Seconds(CastSeconds);
    OnSleepAbilityFinish.SafeInvoke();
    sleepParticle->SetActive(false);
    sleep->OnBoosterStopUsed.SafeInvoke(sleep);
}

void CarAbilityController::ImplementSpecialSleepAbility(Ref<SleepAbility> sleep)
{
    CastSleep(sleep->abilityEffectDistance);
    PutToSleep(RivalsWithin(sleep->abilityEffectDistance), sleep);
}

void CarAbilityController::CastSleep(float range)
{
    constexpr float Lift = 0.2f;
    sleepParticle->SetPosition(PlaceOf("COM") + Axis::Up * Lift);
    BoosterFeedback::ReplayOverRange(sleepParticle, range);
}

void CarAbilityController::PutToSleep(const Cars& victims, Ref<SleepAbility> sleep)
{
    for (const Ref<::CarController>& victim : victims)
        victim->CarAbilityController()->ExposeSleep(sleep);
    BoosterFeedback::ShowEmoji(CarController, 1, {{EmojiType::Laugh, 1}});
}

void CarAbilityController::ShowSleepAbility(Ref<SleepAbility> sleep)
{
    ShowRange(*sleepAbilityCircleDrawer, *sleep);
}

void CarAbilityController::BreakShowAbility()
{
    sleepAbilityCircleDrawer->CloseThis();
}

bool CarAbilityController::ShouldUseSleep(Ref<SleepAbility> sleep) const
{
    return IsRivalCloserThan(sleep->abilityEffectDistance);
}

void CarAbilityController::ExposeSleep(Ref<SleepAbility> sleep)
{
    // The gate comes before the restart, so a refused hit leaves a sleep that is already running
    // as it was.
    if (!AcceptsHit(*sleep, {}))
        return;
    Restart(sleepSuffered, SufferSleep(sleep));
    BoosterFeedback::ShowEmoji(CarController, 4, {{EmojiType::Cry, 3}, {EmojiType::Annoyed, 1}});
}

Routine CarAbilityController::SufferSleep(Ref<SleepAbility> sleep)
{
    constexpr float LeastRelief = 0.1f;
    Log::Debug("Expose Sleep");
    if (sleep->CarAbilityController->IsPlayer())
        BoosterFeedback::PlayRandomSticker();
    RegisterHit(*sleep);
    isExposeSleep = true;
    float relief = PerkBonus::Largest(perks, &Perk::GetLessEffectPercentage, *sleep).Use();
    if (relief > 0)
        relief = Math::Clamp(relief, LeastRelief, 1);
    // With power 4 and relief 0.5 the divisor is 2 and the multiplier 0.5. The floor of 1 keeps
    // strong relief from speeding the car up: power 1.5 with the same relief gives 0.75, which
    // counts as 1.
    CarController->SleepMultiplier = 1 / std::max((1 - relief) * sleep->abilityEffectPower, 1.0f);
    TellPerksExposed(*sleep);
    ShowMark(stunParticleForSleep);
    TakeDamage(*sleep);

    // The user's time, not the opponent's, which is meant.
    co_await Seconds(sleep->durationAtPlayer + sleep->extraPerkTime);
    SetNormalSleep();
}

void CarAbilityController::SetNormalSleep()
{
    // SufferSleep ends through here too. On an early call the stop keeps its pending wait from
    // running this reset a second time.
    sleepSuffered.Stop();
    CarController->SleepMultiplier = 1;
    stunParticleForSleep->SetActive(false);
    isExposeSleep = false;
}
