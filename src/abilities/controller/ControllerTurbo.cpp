/*
 * Runs a car's timed speed boosts, each as a routine that raises a factor on CarController, lights
 * the flame, waits and resets. The turbo and its special form work through TurboMutiplier, the
 * launch through RageSpeedCross, and both factors go back to 1 rather than to an earlier value.
 * Each routine has its own handle, so starting or stopping one leaves the others running unless
 * the code stops them too. The perfect launch window is timed apart from the boosts and ends by
 * calling the rage observer.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/boosters/TurboAbility.h"
#include "abilities/controller/BoosterFeedback.h"
#include "abilities/perks/PerkBonus.h"
#include "abilities/rage/RageObserver.h"
#include "core/util/SetActiveIfBound.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/effects/TurboVisualManager.h"
#include "vehicles/looks/MeshEffectsController.h"
#include "vehicles/physics/CarController.h"

// The turbo and the launch boost. They share the flame and `turboActive`: the first to end clears both.

void CarAbilityController::LightFlame(bool isPerfect, bool withBurst)
{
    // Set even when the car has no particle or sound, since ImplementSpecialTurboAbility decides
    // by this flag.
    turboActive = true;
    if (turboVisualManager)
        turboVisualManager->StartTurboSound(isPerfect);
    if (!turboParticle)
        return;
    turboParticle->loop = true;
    turboParticle->GetObject()->SetPosition(PlaceOf("Egzos"));
    BoosterFeedback::Replay(turboParticle->GetObject());
    turboParticle->Play();
    if (withBurst)
        turboParticle->Emit(1);
}

void CarAbilityController::PutOutFlame()
{
    turboActive = false;
    SetActiveIfBound(turboParticle, false);
    if (turboVisualManager)
        turboVisualManager->CloseTurboSound();
}

void CarAbilityController::SetTurboColor(Color turboColor)
{
    if (turboParticle)
        turboParticle->startColor = turboColor;
}

void CarAbilityController::EndTurbo()
{
    CarController->TurboMutiplier = 1;
    PutOutFlame();
}

void CarAbilityController::TurboMode(Ref<TurboAbility> turbo)
{
    // Without this stop, a special turbo still waiting would later call EndTurbo and cut the new
    // boost short.
    specialTurboRun.Stop();
    Restart(turboRun, RunTurbo(turbo));
}

Routine CarAbilityController::RunTurbo(Ref<TurboAbility> turbo)
{
    BoosterFeedback::ShakeCamera(CarController);
    turbo->OnBoosterStartUsed.SafeInvoke(turbo);
    // LightFlame sets this as well, but the perk is told before that. A special turbo requested in
    // between must find the flag set, or it would start a routine of its own.
    turboActive = true;
    const PerkBonus longer = PerkBonus::LastListed(perks, &Perk::GetMoreTimePercentage, *turbo);
    if (longer.Use() > 0)
        longer.perk->AfterUsedTriggerBooster(*turbo);
    CarController->TurboMutiplier = turbo->abilityEffectPower;
    LightFlame(false, EmitTurbo);

    // With 2 extra seconds, a duration of 4 and a share of 0.5 the boost lasts 2 + 4 * 1.5 = 8
    // seconds.
    co_await Seconds(extraTurboTime + turbo->durationAtPlayer * (1 + longer.share));
    turbo->OnBoosterStopUsed.SafeInvoke(turbo);
    extraTurboTime = 0;
    EndTurbo();
    OnTurboFinish.SafeInvoke();
}

void CarAbilityController::ImplementSpecialTurboAbility(Ref<TurboAbility> turbo)
{
    if (turboActive)
        extraTurboTime = turbo->durationAtPlayer;
    else
        Restart(specialTurboRun, RunSpecialTurbo(turbo));
}

Routine CarAbilityController::RunSpecialTurbo(Ref<TurboAbility> turbo)
{
    constexpr float PlayerWindUp = 0.2f;
    // The player's boost starts 0.2 seconds after the shake, that of other cars at once.
    if (IsPlayer()) {
        BoosterFeedback::ShakeCamera(CarController);
        co_await Seconds(PlayerWindUp);
    }
    CarController->TurboMutiplier = turbo->abilityEffectPower;
    LightFlame(false, EmitTurbo);
    co_await Seconds(turbo->durationAtPlayer);
    EndTurbo();
}

void CarAbilityController::StopAndDisableTurbo()
{
    // A stopped RunTurbo never reaches its closing events, so they are sent from here. A special
    // turbo has none to send.
    if (turboRun) {
        turboRun.Stop();
        const auto isTurbo = [](const Ref<Booster>& booster) { return bool(booster.As<TurboAbility>()); };
        // The running booster is not stored, so the first turbo among the car's abilities stands
        // for it.
        if (const auto turbo = std::ranges::find_if(CarAbilities, isTurbo); turbo != CarAbilities.end()) {
            (*turbo)->OnBoosterStopUsed.SafeInvoke(*turbo);
            OnTurboFinish.SafeInvoke();
        }
    }
    extraTurboTime = 0;
    EndTurbo();
}

bool CarAbilityController::ShouldUseTurbo() const
{
    constexpr float ClearRoad = 20;
    // A sleeping car may use turbo whatever is in front of it. Otherwise the ray from the front
    // sensor must meet nothing within 20 units.
    return isExposeSleep ||
           !Physics::Raycast(PlaceOf("Sensors/frontSensor"), CarController->GetObject()->Forward(), ClearRoad);
}

void CarAbilityController::StartDeparutere(float seconds)
{
    // A negative value asks for the default time. Zero is taken as it is.
    ImplementExtraDepartureTurbo(seconds < 0 ? perfectLaunchTime : seconds);
}

void CarAbilityController::ImplementExtraDepartureTurbo(float seconds)
{
    Restart(departureRun, RunDeparture(seconds));
}

Routine CarAbilityController::RunDeparture(float seconds)
{
    constexpr float PlayerWindUp = 0.25f;
    constexpr float ShakeSeconds = 0.15f;
    if (IsPlayer()) {
        co_await Seconds(PlayerWindUp);
        BoosterFeedback::ShakeCamera(CarController, ShakeSeconds);
    }
    // The exchange turns the effect on just once if a launch is restarted while another is under
    // way.
    if (!std::exchange(inDeparture, true) && meshEffectsController)
        meshEffectsController->SetPerfectEffect(true);
    LightFlame(true, true);
    CarController->RageSpeedCross = RageSpeedFactor;

    // 2 seconds with a share of 0.25 become 2.5, counted after the player's wind-up.
    co_await Seconds(seconds * (1 + PerkBonus::ForLaunch(perks).Use()));
    EndDeparture();
}

void CarAbilityController::EndDeparture()
{
    PutOutFlame();
    CarController->RageSpeedCross = 1;
    if (meshEffectsController)
        meshEffectsController->SetPerfectEffect(false);
    inDeparture = false;
}

void CarAbilityController::SetDefaultExtraDeparuture()
{
    departureRun.Stop();
    // During the player's wind-up `inDeparture` is still false, if no earlier launch was running.
    // Nothing has been lit then, and putting out the flame could end a turbo's.
    if (inDeparture)
        EndDeparture();
}

void CarAbilityController::StartPerfectLaunchStartCoroutine()
{
    Restart(perfectLaunchWindow, RunPerfectLaunchWindow());
}

Routine CarAbilityController::RunPerfectLaunchWindow()
{
    constexpr float WindowSeconds = 3.75f;
    constexpr float RageDelay = 0.25f;
    OnPerfectLauncTimeStarted.SafeInvoke(this);
    PerfectLaunchActive = true;
    co_await Seconds(WindowSeconds);
    // Both events go out before the flag changes, so a listener to this one still reads
    // PerfectLaunchActive as true.
    OnPerfectLaunchTimeFinished.SafeInvoke(this);
    PerfectLaunchActive = false;
    co_await Seconds(RageDelay);
    rageObserver->HandeRageIntilized();
}
