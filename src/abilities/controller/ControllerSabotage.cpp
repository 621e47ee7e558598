/*
 * Picks a car ahead, slows it for a time and undoes the slowing. The attacker's routine sends the
 * booster's events and works out the extra time, then calls ExposeSabotage on the target, which
 * runs its own routine for the effect. The drag multiplier on DriftAIControlComponent is the state
 * that matters: 1 means normal, and SetNormalSabotage restores it, both when the time is up and
 * when a shield or rage cancels the effect.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/boosters/Sabotage.h"
#include "abilities/controller/BoosterFeedback.h"
#include "abilities/controller/ExposureRules.h"
#include "abilities/perks/PerkBonus.h"
#include "race/entity/PositioningCar.h"
#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/physics/CarController.h"

namespace {

/// Metres along the road.
constexpr float MinLead = 10;
constexpr float MaxLead = 100;
/// Seconds for which the player is shown who was hit.
constexpr float ShowSeconds = 1;

} // namespace

// Returns null when no car is between 10 and 100 metres ahead. Both ways of using sabotage
// dereference their target, so the result has to be checked first.
Ref<CarController> CarAbilityController::ImplemeSantableSabotage() const
{
    const float own = CarController->PositioningCar()->ProgressDistance;
    return NearestTarget([own](::CarController& car) {
        const float lead = car.PositioningCar()->ProgressDistance - own;
        return lead > MinLead && lead < MaxLead;
    });
}

void CarAbilityController::SabotageMode(Ref<Sabotage> sabotage, Ref<::CarController> target)
{
    Restart(sabotageRun, SabotageCoroutine(sabotage, target));
}

Routine CarAbilityController::SabotageCoroutine(Ref<Sabotage> sabotage, Ref<::CarController> target)
{
    sabotage->OnBoosterStartUsed.SafeInvoke(sabotage);
    OnUsingSabatage.SafeInvoke(true);
    TellPerksUsed(*sabotage);
    const float longer = PerkBonus::Largest(perks, &Perk::GetMoreTimePercentage, *sabotage).Use();
    // Must be stored before ExposeSabotage, because the victim's routine adds it to its waiting
    // time. With 5 seconds and a share of 0.2, the effect lasts 1 second longer.
    sabotage->extraPerkTime = longer * sabotage->durationAtPlayer;
    target->CarAbilityController()->ExposeSabotage(sabotage);
    // An opponent's use starts and stops without a pause; the wait only gives the player time to
    // see the target.
    if (IsPlayer())
        co_await Seconds(ShowSeconds);
    sabotage->OnBoosterStopUsed.SafeInvoke(sabotage);
    OnUsingSabatage.SafeInvoke(false);
}

void CarAbilityController::ImplementSpecialSabotageAbility(Ref<Sabotage> sabotage, Ref<::CarController> target)
{
    if (IsPlayer()) {
        BoosterFeedback::HighlightInStandings(target);
        CallAfter(ShowSeconds, [this] { BoosterFeedback::HighlightInStandings(CarController); });
    }
    target->CarAbilityController()->ExposeSabotage(sabotage);
}

void CarAbilityController::ExposeSabotage(Ref<Sabotage> sabotage)
{
    if (!AcceptsHit(*sabotage, {.sparesNonExposable = false}))
        return;
    BoosterFeedback::Gloat(sabotage->Car(), 9);
    // A second sabotage starts the time afresh instead of adding to what is left.
    Restart(sabotageSuffered, ExposeSabotageCorotuine(sabotage));
}

Routine CarAbilityController::ExposeSabotageCorotuine(Ref<Sabotage> sabotage)
{
    if (sabotage->CarAbilityController->IsPlayer())
        BoosterFeedback::PlayRandomSticker();
    RegisterHit(*sabotage);
    const float relief = PerkBonus::Largest(perks, &Perk::GetLessEffectPercentage, *sabotage).Use();
    TellPerksExposed(*sabotage);
    // Never falls below 1, so strong relief cannot make the victim faster than normal. A power of
    // 3 with relief 0.5 gives 1.5; with relief 0.8 it would be 0.6 and becomes 1.
    CarController->DriftAIControlComponent->secondDragMultiplier =
        std::max((1 - relief) * sabotage->abilityEffectPower, 1.0f);
    ShowMark(stunSabotageParticle);
    TakeDamage(*sabotage);
    co_await Seconds(sabotage->durationAtOpponent + sabotage->extraPerkTime);
    SetNormalSabotage();
}

void CarAbilityController::SetNormalSabotage()
{
    sabotageSuffered.Stop();
    stunSabotageParticle->SetActive(false);
    CarController->DriftAIControlComponent->secondDragMultiplier = 1;
}
