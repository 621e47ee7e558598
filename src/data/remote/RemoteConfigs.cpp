/*
 * Copies title data overrides into the game's live records and holds the lucky wheel's default
 * odds. Cars and leagues are looked up by id and changed in place through GameData, so GameData
 * must be able to supply them before a setter runs. A car or league that no entry names keeps its
 * current values, whereas the shop prices are replaced as a whole.
 */
#include "data/remote/RemoteConfigs.h"

#include "data/GameData.h"
#include "data/Rows.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/leagues/Leagues.h"
#include "data/shop/ShopDiamondCarScriptableObject.h"

// clang-format off
PairList<int, std::vector<int>> RemoteConfigs::spinWheelRatio{
    { 1, { 0, 25,  0,  0,  0,  0,  0,  0,  0, 25, 25, 25}},
    { 2, { 0,  0,  0,  0,  0,  0,  0,  0,  0, 50, 50,  0}},
    { 3, {25,  0,  0,  0, 25, 25, 25,  0,  0,  0,  0,  0}},
    { 4, {25,  0,  0,  0,  0, 25, 25,  0,  0,  0, 25,  0}},
    { 5, {50,  0,  0,  0,  0,  0,  0,  0,  0, 25, 25,  0}},
    { 6, {50,  0,  0,  0,  0,  0,  0,  0, 25, 25,  0,  0}},
    { 7, { 0,  0, 25, 75,  0,  0,  0,  0,  0,  0,  0,  0}},
    { 8, { 0,  0, 80, 20,  0,  0,  0,  0,  0,  0,  0,  0}},
    { 9, { 0,  0,  0,  0,  0, 50, 50,  0,  0,  0,  0,  0}},
    {10, { 0,  0,  0,  0,  0, 25, 25,  0, 25,  0, 25,  0}},
    {11, { 0,  0,  0, 50,  0,  0,  0,  0,  0, 50,  0,  0}},
    {12, { 0,  0,  0,  0,  0,  0,  0, 50, 50,  0,  0,  0}},
};
// clang-format on

void RemoteConfigs::SetCarDefaultConfigs(const std::vector<CarRemoteConfig>& configs)
{
    // The full list is kept, including entries whose id matches no car; only the cars that are
    // found get updated below.
    carRemoteConfigs = configs;
    for (const CarRemoteConfig& config : configs)
        if (const auto car = GameData::FindCar(config.carId))
            car->SetRemoteConfig(config);
}

void RemoteConfigs::SetNormalLeagueRemoteConfigs(const std::vector<NormalLeagueRemoteConfig>& configs)
{
    const Leagues::List leagues = GameData::GetLeagues()->NormalLeagues();
    // Entries are applied in order, so if two name the same league, the later one wins.
    for (const NormalLeagueRemoteConfig& config : configs) {
        if (const auto league = Rows::FindShared(leagues, config.leagueId, &LeagueData::leagueId)) {
            league->leagueFee = config.leagueFeeCoin;
            league->opponentBoosterProfile = config.leagueOpponentBoosterProfile;
            league->gainAmounts = config.gainAmounts;
        }
    }
}

void RemoteConfigs::SetBossLeagueRemoteConfigs(const std::vector<BossLeagueRemoteConfig>& configs)
{
    const Leagues::List leagues = GameData::GetLeagues()->BossLeagues();
    for (const BossLeagueRemoteConfig& config : configs) {
        if (const auto league = Rows::FindShared(leagues, config.leagueId, &LeagueData::leagueId)) {
            // The fee is written to the boss and not to the league, so leagues that share a boss
            // share its fee. Each league matched here needs its boss set.
            league->boss->bossRaceDiamondAmount = config.leagueFeeDiamond;
            league->opponentBoosterProfile = config.leagueProfile;
        }
    }
}

void RemoteConfigs::SetShopCarDiamond(const PairList<std::string, int>& prices)
{
    // A car that is missing from the new list falls back to DefaultPrice in GetCarDiamond, even if
    // it had a price before.
    GameData::GetShopDiamondCarScriptableObject()->shopPackDiamondPair = prices;
}
