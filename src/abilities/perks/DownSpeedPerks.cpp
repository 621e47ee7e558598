/*
 * Slows rivals for a set time, either all of them when the car is reported last or those found
 * within `distance` in a frame. Both perks wait for IsReady, and HandleUsed starts the cooldown
 * after they act. The slowdown itself is left to each rival's controller, which is told which perk
 * it comes from.
 */
#include "abilities/perks/DownSpeedPerks.h"

#include "abilities/CarAbilityController.h"
#include "abilities/observers/OrderObserver.h"
#include "vehicles/physics/CarController.h"

REFLECT(DownSpeedOfOpponentsAtLastPositionPerk, FIELDS(downSpeedPercentage, effectTime, coolDownTime))
REFLECT(DownSpeedOfOpponentsWheGetClose, FIELDS(speedDownPercentage, durationAtOpponent, distance, coolDownTime))

void DownSpeedOfOpponentsAtLastPositionPerk::InitPerk(Ref<CarAbilityController> controller)
{
    Perk::InitPerk(controller);
    WaitForRaceStart();
    // Without an observer the perk has no trigger and stays idle.
    if (const Ref<OrderObserver> order = controller->orderObserver) {
        startAtLastPosition = order->startAtLastPos;
        order->OnLastPosition.Add(this, &DownSpeedOfOpponentsAtLastPositionPerk::HandleOnLastPosition);
    }
}

void DownSpeedOfOpponentsAtLastPositionPerk::HandleOnLastPosition()
{
    // A car that starts last has its first report after the perk is ready ignored. The order
    // matters: reports before then do not use up the flag.
    if (!IsReady() || std::exchange(startAtLastPosition, false))
        return;
    for (const Ref<CarController>& rival : carAbilityController->Rivals())
        rival->DownGradeNearPerkEffect(this, downSpeedPercentage, effectTime);
    HandleUsed();
}

void DownSpeedOfOpponentsAtLastPositionPerk::HandleUsed()
{
    CoolDown(coolDownTime);
    Used.SafeInvoke(coolDownTime);
}

void DownSpeedOfOpponentsWheGetClose::InitPerk(Ref<CarAbilityController> controller)
{
    Perk::InitPerk(controller);
    WaitForRaceStart();
}

void DownSpeedOfOpponentsWheGetClose::OnFrame()
{
    if (!IsReady() || !carAbilityController)
        return;
    const std::vector<Ref<CarController>> close = carAbilityController->RivalsWithin(distance);
    for (const Ref<CarController>& rival : close)
        rival->DownGradeNearPerkEffect(this, speedDownPercentage, durationAtOpponent);
    // With nobody close the cooldown is not spent, and the next frame looks again.
    if (!close.empty())
        HandleUsed();
}

void DownSpeedOfOpponentsWheGetClose::HandleUsed()
{
    CoolDown(coolDownTime);
    Used.SafeInvoke(coolDownTime);
}
