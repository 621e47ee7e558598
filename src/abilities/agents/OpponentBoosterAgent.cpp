/*
 * Runs the decisions of one opponent: each step uses boosters by the subclass's rule, then rage by
 * a shared timer. Init has to come first, as it binds the agent to a car, listens for the race
 * start and draws the first delays. The launch boost is planned at the race start and fired by a
 * delayed call.
 */
#include "abilities/agents/OpponentBoosterAgent.h"

#include "abilities/CarAbilityController.h"
#include "abilities/boosters/Booster.h"
#include "abilities/rage/RageObserver.h"
#include "engine/base/Random.h"
#include "race/entity/PositioningCar.h"
#include "race/flow/GameController.h"

namespace {

float DrawRageDelay()
{
    constexpr int Shortest = 5;
    constexpr int Longest = 14;
    return float(Random::Range(Shortest, Longest + 1));
}

} // namespace

void OpponentBoosterAgent::Init(Ref<::CarAbilityController> controller)
{
    CarAbilityController = std::move(controller);
    if (const Ref<GameController> race = GameController::Instance())
        race->OnStartRaceAction.Add(this, &OpponentBoosterAgent::HandleRaceStarted);
    randomizedPassedTime = DrawRageDelay();
    // Called here and not in the constructor, where a virtual call would not reach the subclass.
    DrawStartingValues();
}

void OpponentBoosterAgent::Step()
{
    if (!CarAbilityController)
        return;
    UseBoosters();
    UseRage();
}

std::vector<Ref<Booster>> OpponentBoosterAgent::GetUsableBoosters() const
{
    std::vector<Ref<Booster>> usable;
    for (const Ref<Booster>& booster : CarAbilityController->CarAbilities)
        if (booster->Usable)
            usable.push_back(booster);
    return usable;
}

void OpponentBoosterAgent::UseRage()
{
    if (!CarAbilityController->ShouldUseRage())
        return;
    // The delay runs down only while ShouldUseRage holds. When it reaches 0 the flag is set below,
    // so rage starts on a later step; the fresh delay of 5 to 14 seconds then clears the flag
    // again.
    if (randomizedRageTimeCompleted) {
        randomizedPassedTime = DrawRageDelay();
        CarAbilityController->rageObserver->ActivateRage();
    } else {
        randomizedPassedTime -= Time::Delta();
    }
    randomizedRageTimeCompleted = randomizedPassedTime <= 0;
}

void OpponentBoosterAgent::HandleRaceStarted()
{
    // Opponents hold back until the player has been shown the launch boost.
    if (CarAbilityController && PositioningCar::FirstDepartureComplete.Get())
        PlanLaunch();
}

bool OpponentBoosterAgent::Dares(int chance)
{
    return Random::Range(0, 101) < chance;
}

void OpponentBoosterAgent::LaunchAfter(float delay) const
{
    // The call holds the controller and not the agent, which may be discarded before the delay is
    // over.
    CarAbilityController->CallAfter(delay, [controller = CarAbilityController] {
        Log::Debug("Opponent Use Departure");
        controller->StartDeparutere(::CarAbilityController::perfectLaunchTime);
    });
}
