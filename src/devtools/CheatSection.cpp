/*
 * Button handlers that write their changes through PlayerProfile, LeaguesProfile and RegimeProfile
 * and keep no state of their own. The currency handlers add a fixed gift to the current balance,
 * so repeated presses add up, while the level handler stores one fixed amount. The card handlers
 * touch only entries whose collected count is 0.
 */
#include "devtools/CheatSection.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "leagues/LeaguesProfile.h"
#include "leagues/RegimeProfile.h"

#include <algorithm>

REFLECT(CheatSection, HANDLERS(GiveCoin, GiveDiamond, OpenBoosters, OpenCars, LeagueMissions, SetLevel))

void CheatSection::GiveCoin()
{
    PlayerProfile::SetCoin(PlayerProfile::Coin() + CoinGift);
}

void CheatSection::GiveDiamond()
{
    PlayerProfile::SetDiamond(PlayerProfile::Diamond() + DiamondGift);
}

void CheatSection::OpenBoosters()
{
    // The loop works on a copy of each entry, so a raised count reaches the profile only through
    // the save call.
    for (PlayerBoosterData booster : GameData::AllPlayerAbilityDatas())
        if (booster.abilityCollected == 0) {
            booster.abilityCollected = 1;
            PlayerProfile::SavePlayerAbilityData(booster, true);
        }
}

void CheatSection::OpenCars()
{
    for (PlayerCarData car : GameData::AllPlayerCarData())
        if (car.carCollectedAmount == 0) {
            car.carCollectedAmount = 1;
            PlayerProfile::SavePlayerCarData(car, true);
        }
}

void CheatSection::LeagueMissions()
{
    LeaguesProfile::States states = LeaguesProfile::GetAllLeaguePlayerState();
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    // The ids are copied out first, so that the loop below does not walk the states while
    // CompleteLeagueMission is handed that same list.
    const std::vector<std::string> ids = [&] {
        std::vector<std::string> list;
        for (const LeaguePlayerState& state : states)
            list.push_back(state.leagueId);
        return list;
    }();
    // A state of a league that is no normal league has no conditions to meet.
    for (const std::string& id : ids) {
        const auto league = std::ranges::find(normal, id, &LeagueData::leagueId);
        if (league != normal.end())
            LeaguesProfile::CompleteLeagueMission(states, (*league)->openingConditions);
    }
    LeaguesProfile::SaveLeagueProfile(states);
}

void CheatSection::SetLevel()
{
    RegimeProfile::SaveRegimeTrophy(GameData::StreetRegimeId, LevelTrophies);
}
