/*
 * Opens a shield for a limited time, during which AcceptsHit refuses hits through shieldOpen. A
 * new shield restarts the routine, so the former one's end cannot close it early.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/boosters/Shield.h"
#include "abilities/perks/PerkBonus.h"

void CarAbilityController::ImplementShieldAbility(Ref<Shield> shield)
{
    Restart(shieldRun, RunShield(shield));
}

Routine CarAbilityController::RunShield(Ref<Shield> shield)
{
    shield->OnBoosterStartUsed.SafeInvoke(shield);
    shieldOpen = true;
    shieldParticle->SetActive(true);
    TellPerksUsed(*shield);
    const float longer = PerkBonus::Largest(perks, &Perk::GetMoreTimePercentage, *shield).Use();
    CancelAllExposed(false);

    // A duration of 4 seconds with a share of 0.5 lasts 6.
    co_await Seconds(shield->durationAtPlayer * (1 + longer));
    shieldParticle->SetActive(false);
    shieldOpen = false;
    shield->OnBoosterStopUsed.SafeInvoke(shield);
}

bool CarAbilityController::ShouldAiUsShield() const
{
    constexpr float Threatening = 20;
    return IsRivalCloserThan(Threatening);
}
