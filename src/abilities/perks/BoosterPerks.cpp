/*
 * Gives perks a booster of their own: InitPerk makes it and sets its figures, a trigger calls
 * FireBooster, and the handler for its use announces that and starts the cooldown. The triggers
 * are a hit, the use of another booster, or a crash. The figures are set on the perk's own
 * booster, so they must be written after MakeBooster.
 */
#include "abilities/perks/BoosterPerks.h"

#include "abilities/CarAbilityController.h"
#include "abilities/boosters/Booster.h"
#include "core/profile/PlayerProfile.h"
#include "vehicles/physics/CarController.h"

REFLECT(AfterExposedTriggerBoosterPerk, FIELDS(exposedBoosterId, useBoosterAfterTrigger, duration, coolDownTime))
REFLECT(AfterUsedTriggerBoosterPerk, FIELDS(usedBoosterIdBeforeTrigger, afterUsedTriggerBoosterId, durationAtPlayer,
                                            durationAtOpponent, radiusPercentage, coolDown))
REFLECT(AutomaticTriggerPerk, FIELDS(idOfBooster, durationAtPlayer, durationAtOpponent, cooldDown))
REFLECT(LessEffectAndTriggerPerk, FIELDS(idOfBoosters, lessEffectPercentage, idOfBoosterForTrigger, coolDownTime))

void AfterExposedTriggerBoosterPerk::InitPerk(Ref<CarAbilityController> controller)
{
    Perk::InitPerk(controller);
    MakeBooster(useBoosterAfterTrigger);
    if (booster)
        booster->durationAtPlayer = booster->durationAtOpponent = duration;
}

void AfterExposedTriggerBoosterPerk::AfterExposedTriggerBooster(const Booster& hitBy)
{
    // Compared by id, so it does not matter which car's booster made the hit.
    if (hitBy.boosterId == exposedBoosterId)
        FireBooster();
}

void AfterExposedTriggerBoosterPerk::HandleUsed()
{
    Used.SafeInvoke(duration);
    CoolDown(coolDownTime);
}

void AfterUsedTriggerBoosterPerk::InitPerk(Ref<CarAbilityController> controller)
{
    Perk::InitPerk(controller);
    MakeBooster(afterUsedTriggerBoosterId);
    if (!booster)
        return;
    // A share of 0.25 cuts a range of 20 to 15. The durations below replace the booster's own
    // instead of scaling them.
    booster->abilityEffectDistance *= 1 - radiusPercentage;
    booster->durationAtPlayer = durationAtPlayer;
    booster->durationAtOpponent = durationAtOpponent;
}

void AfterUsedTriggerBoosterPerk::AfterUsedTriggerBooster(const Booster& used)
{
    if (used.boosterId == usedBoosterIdBeforeTrigger)
        FireBooster();
}

void AfterUsedTriggerBoosterPerk::HandleUsed()
{
    Used.SafeInvoke(coolDown);
    CoolDown(coolDown);
}

void AutomaticTriggerPerk::InitPerk(Ref<CarAbilityController> controller)
{
    Perk::InitPerk(controller);
    MakeBooster(idOfBooster);
    if (booster) {
        booster->durationAtPlayer = durationAtPlayer;
        booster->durationAtOpponent = durationAtOpponent;
    }
    controller->CarController->OnCrashedOtherCar.Add(this, &AutomaticTriggerPerk::OnCarTouched);
    WaitForRaceStart();
}

void AutomaticTriggerPerk::HandleUsed()
{
    CoolDown(cooldDown);
    Used.SafeInvoke(cooldDown);
}

void LessEffectAndTriggerPerk::InitPerk(Ref<CarAbilityController> controller)
{
    Perk::InitPerk(controller);
    MakeBooster(idOfBoosterForTrigger);
    if (booster) {
        // Without a record for this booster, it keeps the figures it was made with.
        if (const auto record = PlayerProfile::GetPlayerAbilityData(idOfBoosterForTrigger))
            booster->InitAbiltyData(*record);
        // The cooldown hangs on the booster's own start event, so a crash that starts no booster
        // does not spend it.
        booster->OnBoosterStartUsed.Add(this, &LessEffectAndTriggerPerk::HandleStartedUsed);
    }
    controller->CarController->OnCrashedOtherCar.Add(this, &LessEffectAndTriggerPerk::OnCarTouched);
}

float LessEffectAndTriggerPerk::GetLessEffectPercentage(const Booster& hitBy) const
{
    // Zero means no relief, so an unlisted booster hits in full. With 0.3, SufferSleep cuts a
    // listed sleep booster's power of 4 to 2.8.
    return Lists(idOfBoosters, hitBy) ? lessEffectPercentage : 0;
}

void LessEffectAndTriggerPerk::HandleStartedUsed()
{
    Used.SafeInvoke(coolDownTime);
    CoolDown(coolDownTime);
}
