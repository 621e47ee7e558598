/*
 * Moves or hides the car with a beam, in two forms that exclude each other through inBeam. The
 * timed form makes the car transparent for a while; the special form waits for a free landing
 * place further along the route and jumps there. While inBeam is set, AcceptsHit refuses hits, so
 * each path must clear it when it ends.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/boosters/Beam.h"
#include "abilities/boosters/BeamBoosterHelper.h"
#include "abilities/controller/BoosterFeedback.h"
#include "race/entity/PositioningCar.h"
#include "race/road/WaypointCircuit.h"
#include "vehicles/driving/CarTransparentMaker.h"
#include "vehicles/physics/CarController.h"

void CarAbilityController::ImplementBeamAbility(Ref<Beam> beam)
{
    if (inBeam)
        Log::Debug("Not ımplementable");
    else
        Restart(beamRun, BeamAbilityCoroutine(beam));
}

Routine CarAbilityController::BeamAbilityCoroutine(Ref<Beam> beam)
{
    TeleportUsed.SafeInvoke(CarController);
    inBeam = true;
    beam->OnBoosterStartUsed.SafeInvoke(beam);
    CarController->CarTransparentMaker->transparenctTime = beam->durationAtPlayer;
    CarController->CarTransparentMaker->SetTransculent(true);
    beamAura->SetActive(true);
    TellPerksExposed(*beam);

    co_await Seconds(beam->durationAtPlayer);
    beamAura->SetActive(false);
    inBeam = false;
    beam->OnBoosterStopUsed.SafeInvoke(beam);
}

bool CarAbilityController::ImplementSpecialBeamAbility(Ref<Beam> beam)
{
    if (inBeam)
        return false;
    // The landing point is fixed before the wait, so a car that drives on while the place is
    // occupied still lands there. With a safe reset distance of 200 and a beam distance of 50,
    // that is the route point at 250.
    StartRoutine(SpecialBeamCoroutine(beam->abilityEffectDistance));
    return true;
}

Routine CarAbilityController::SpecialBeamCoroutine(float distance)
{
    inBeam = true;
    const RoutePoint landing =
        WaypointCircuit::GetRoutePoint(CarController->PositioningCar()->GetSafeResetDistance() + distance);
    BoosterFeedback::ShowEmoji(CarController, 5, {{EmojiType::Sunglass, 4}});
    while (BeamBoosterHelper::IsOccupied(landing, *CarController))
        co_await NextFrame();
    Teleport(landing);
    inBeam = false;
}

Ref<Object> CarAbilityController::Teleport(const RoutePoint& landing)
{
    constexpr float FlashSeconds = 4;
    const Ref<Object> arrival = Instantiate(beamParticle, {landing.centerPosition, {}});
    Destroy(arrival, FlashSeconds);
    // Must come before SetPose, since it reads the position that the car is leaving.
    Destroy(Instantiate(beamParticle, {CarController->Position(), {}}), FlashSeconds);
    CarController->GetObject()->SetPose(landing.centerPosition, Math::LookRotation(landing.direction));
    return arrival;
}
