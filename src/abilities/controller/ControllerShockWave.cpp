/*
 * Sends a shock wave out from the car, throwing rivals and pushing what is on the road. The normal
 * and the special use share HitWithWave, which shows the effect and calls ExposeShockWave on each
 * rival in range; only the normal one sends the booster's events, tells the perks and uses the
 * radius bonus for its reach. Each victim then decides for itself whether the hit counts and runs
 * its own routine for the throw.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/boosters/AbilityCircleDrawer.h"
#include "abilities/boosters/ShockWaveAbility.h"
#include "abilities/controller/BoosterFeedback.h"
#include "abilities/controller/ExposureRules.h"
#include "abilities/controller/RoadBlast.h"
#include "abilities/perks/PerkBonus.h"
#include "vehicles/physics/CarController.h"

namespace {

constexpr float WaveSeconds = 3;
constexpr float RacerPushFactor = 1.5f;
constexpr float TrafficPushDivisor = 75;
/// Seconds for which a thrown car cannot turn, so that it lands facing ahead.
constexpr float SteadySeconds = 1;

} // namespace

void CarAbilityController::ShockWaveMode(Ref<ShockWaveAbility> wave)
{
    Restart(waveRun, ShockWaveCoroutine(wave));
}

Routine CarAbilityController::ShockWaveCoroutine(Ref<ShockWaveAbility> wave)
{
    BoosterFeedback::ShakeCamera(CarController);
    wave->OnBoosterStartUsed.SafeInvoke(wave);
    const float wider = PerkBonus::Largest(perks, &Perk::GetMoreRadiusPercentage, *wave).Use();
    OnShockWaveAbilityStart.SafeInvoke();
    // A distance of 20 with a share of 0.25 reaches rivals up to 25 metres away.
    HitWithWave(wave, wave->abilityEffectDistance * (1 + wider));
    RoadBlast::Push(*GetObject(), wave->abilityEffectDistance, wave->abilityEffectPower / TrafficPushDivisor,
                    RoadBlast::PushAt::Origin);
    TellPerksUsed(*wave);

    // The wave's finish and stop events wait until the effect has been hidden, 3 seconds after the
    // hit.
    co_await HideWaveLater();
    OnShockWaveAbilityFinish.SafeInvoke();
    wave->OnBoosterStopUsed.SafeInvoke(wave);
}

void CarAbilityController::ImplementSpecialShockWaveAbility(Ref<ShockWaveAbility> wave)
{
    BoosterFeedback::ShakeCamera(CarController);
    HitWithWave(wave, wave->abilityEffectDistance);
    StartRoutine(HideWaveLater());
}

void CarAbilityController::HitWithWave(Ref<ShockWaveAbility> wave, float range)
{
    BoosterFeedback::ReplayOverRange(shockWaveParticle, range);
    const Cars victims = RivalsWithin(range);
    for (const Ref<::CarController>& victim : victims)
        victim->CarAbilityController()->ExposeShockWave(wave);
    // Counts the cars in reach, not the hits accepted, so the attacker may gloat even if a shield
    // has stopped the wave. It draws once, however many cars there are.
    if (!victims.empty())
        BoosterFeedback::Gloat(CarController, 7);
}

Routine CarAbilityController::HideWaveLater()
{
    co_await Seconds(WaveSeconds);
    shockWaveParticle->SetActive(false);
}

void CarAbilityController::ShowShockWaveAbility(Ref<ShockWaveAbility> wave)
{
    ShowRange(*shokcWaveAbilityCircleDrawer, *wave);
}

void CarAbilityController::BreakShowShockWaveAbility()
{
    shokcWaveAbilityCircleDrawer->CloseThis();
}

bool CarAbilityController::ShouldUseShockWave(Ref<ShockWaveAbility> wave) const
{
    // Asks with the plain distance, without the perk's wider radius.
    return IsRivalCloserThan(wave->abilityEffectDistance);
}

void CarAbilityController::ExposeShockWave(Ref<ShockWaveAbility> wave)
{
    if (!AcceptsHit(*wave, {.nonExposableNote = "Şuan reset durumda"}))
        return;
    // A second wave replaces the first routine, so the earlier one cannot free the rotation while
    // the new throw is still running.
    Restart(waveSuffered, ShockWaveCoroutineExpose(wave));
    BoosterFeedback::Grumble(CarController);
}

Routine CarAbilityController::ShockWaveCoroutineExpose(Ref<ShockWaveAbility> wave)
{
    BoosterFeedback::ShakeCamera(CarController);
    RegisterHit(*wave);
    const float relief = PerkBonus::LastListed(perks, &Perk::GetLessEffectPercentage, *wave).Use();
    const float wider =
        PerkBonus::Largest(wave->CarAbilityController->perks, &Perk::GetMoreRadiusPercentage, *wave).share;
    TellPerksExposed(*wave);
    const Ref<Rigidbody> body = CarController->RB();
    body->SetConstraints(Constraints::FreezeRotationY);
    // With a power of 1000 and a relief of 0.2, the force is 0.8 * 1000 * 1.5 = 1200.
    body->AddExplosionForce((1 - relief) * wave->abilityEffectPower * RacerPushFactor, wave->Car()->Position(),
                            wave->abilityEffectDistance * (1 + wider));
    TakeDamage(*wave);

    co_await Seconds(SteadySeconds);
    // Lifts all constraints on the body, not only the one set above, so a constraint set elsewhere
    // would be lost here.
    body->SetConstraints(Constraints::None);
}
