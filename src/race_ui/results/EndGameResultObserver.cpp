/*
 * Picks one line of advice by testing the finishing place and the boosters fired, from the most
 * specific case to the general one. BoosterUsed and the place must be filled in before
 * GetResultText is called, and Reset clears both.
 */
#include "race_ui/results/EndGameResultObserver.h"

#include "abilities/CarAbilityController.h"
#include "abilities/boosters/TurboAbility.h"
#include "race/flow/GameController.h"
#include "vehicles/physics/CarController.h"

namespace {

constexpr int LastPodiumPlace = 3;
constexpr int LastPlace = 6;

bool IsTurbo(const Ref<Booster>& booster)
{
    return bool(booster.As<TurboAbility>());
}

// True when the player's car carries a turbo and no fired booster was one. Without a car it is
// false.
bool LeftTurboUnused()
{
    const Ref<CarController> car = GameController::PlayerCar();
    return car && std::ranges::any_of(car->CarAbilityController()->CarAbilities, IsTurbo) &&
           std::ranges::none_of(EndGameResultObserver::keyValuePairs, [](auto& use) { return IsTurbo(use.first); });
}

} // namespace

std::string EndGameResultObserver::GetResultText()
{
    // This goes first, or a sixth place without boosters would get the last-place line.
    if (keyValuePairs.empty() && endGameSortOrder > LastPodiumPlace)
        return "Why don't you use your boosters? The racetracks are like battlefields.";
    if (endGameSortOrder == 1)
        return "That's a great win! Keep going like this.";
    if (endGameSortOrder > 1 && endGameSortOrder <= LastPodiumPlace)
        return "Oh that was really close. Stay focused and upgrade your cars if necessary!";
    if (endGameSortOrder >= LastPlace)
        return "To be the last in a league? Seems like you are not on your day.";
    // Places 4 and 5 get here, and so does a place still at 0.
    if (LeftTurboUnused())
        return "Don't underestimate the turbo booster! That's a huge game changer.";
    return "You need to use the boosters at the right time.";
}
