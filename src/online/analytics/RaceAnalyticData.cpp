/*
 * Looks up names and numbers in the game data for race reports; the race facts themselves are
 * static fields that other code fills in.
 */
#include "online/analytics/RaceAnalyticData.h"

#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/leagues/Leagues.h"
#include "vehicles/camera/CameraSwitchController.h"

#include <algorithm>

std::string RaceAnalyticData::raceType()
{
    // With no league selected the answer is "league".
    return selectedLeague && selectedLeague->isBoss ? "boss" : "league";
}

std::string RaceAnalyticData::GetBoosterName(const std::string& boosterId)
{
    // An unknown id gives an empty name, not an error.
    const auto preset = GameData::FindBooster(boosterId);
    return preset ? preset->AbilityName : std::string{};
}

std::string RaceAnalyticData::GetLeagueNumber(const LeagueData& league)
{
    const auto catalogue = GameData::GetLeagues();
    const Leagues::List list = league.isBoss ? catalogue->BossLeagues() : catalogue->NormalLeagues();
    const auto found = std::ranges::find(list, league.leagueId, &LeagueData::leagueId);
    // The third league gives "3"; one that isn't in its list gives "0".
    return std::to_string(found == list.end() ? 0 : found - list.begin() + 1);
}

void RaceAnalyticData::SendRaceEndData()
{
    CameraSwitchController::GetClickCount();
}
