#include "race_ui/results/EndGameResultObserver.h"

namespace {

constexpr int LastPodiumPlace = 3;
constexpr int LastPlace = 6;

} // namespace

std::string EndGameResultObserver::GetResultText(const Ref<Booster>& playerTurbo)
{
    if (keyValuePairs.empty() && endGameSortOrder > LastPodiumPlace)
        return "Why don't you use your boosters? The racetracks are like battlefields.";
    if (endGameSortOrder == 1)
        return "That's a great win! Keep going like this.";
    if (endGameSortOrder > 1 && endGameSortOrder <= LastPodiumPlace)
        return "Oh that was really close. Stay focused and upgrade your cars if necessary!";
    if (endGameSortOrder >= LastPlace)
        return "To be the last in a league? Seems like you are not on your day.";
    if (playerTurbo && !keyValuePairs.Contains(playerTurbo))
        return "Don't underestimate the turbo booster! That's a huge game changer.";
    return "You need to use the boosters at the right time.";
}
