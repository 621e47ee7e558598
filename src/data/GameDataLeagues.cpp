/*
 * Answers questions about trophies, levels, opponents and coin rewards by passing them to preset
 * assets, and builds ids for levels, leagues and races. Trophy questions all go through one shared
 * table, which the two setters can replace while the game runs. Boss car levels and chest contents
 * depend on GetLevelOfRegime too, so a new table reaches well beyond the league screens. Some
 * methods take a trophy sum and others a level, both as int, so check which one is meant.
 */
#include "data/GameData.h"

#include "data/leagues/GameProgress.h"
#include "data/leagues/Leagues.h"
#include "data/leagues/RegimeTrophyPreset.h"
#include "data/racing/CoinRatePreset.h"
#include "data/racing/OpponentProfiles.h"
#include "data/racing/RacerCountPreset.h"
#include "data/racing/TrackPreset.h"
#include "engine/assets/RequiredAsset.h"
#include "engine/base/Guid.h"
#include "engine/base/Text.h"

namespace {

// Returned without const because the setters write into the asset itself. The other presets here
// are read-only.
RegimeTrophyPreset& Trophies()
{
    return *RequiredAsset<RegimeTrophyPreset>("Balance/UpgradeRates/RegimeTrophyValues");
}

const CoinRatePreset& CoinRates()
{
    return *RequiredAsset<CoinRatePreset>("Balance/CoinRates/CoinRatePreset");
}

const OpponentProfiles& Opponents()
{
    return *RequiredAsset<OpponentProfiles>("Balance/OpponentProfiles/OpponentProfiles");
}

} // namespace

// A live reference into the table. SetRegimeTrophyPreset assigns over this vector, so iterators or
// element references taken from it must not be kept across that call.
const std::vector<RT>& GameData::GetAllRegimeTrophyDatas()
{
    return Trophies().regimeTrophyValues;
}

std::vector<RT> GameData::GetLegendLevelRegimeTrophyDatas(int currentLevel)
{
    return Trophies().GetLegendLevelRegimeTrophyValues(currentLevel);
}

int GameData::GetLevelOfRegime(int sumOfTrophy)
{
    return Trophies().GetLevelOfTrophy(sumOfTrophy);
}

std::string GameData::GetLevelNameOfRegimeTrophy(int sumOfTrophy)
{
    return Trophies().GetNameOfTrophyValue(sumOfTrophy);
}

std::string GameData::GetRegimeTrophyNameFromLevel(int viewLevel)
{
    return Trophies().GetLevelName(viewLevel);
}

// Takes a trophy sum; GetLevelMaxPercentageOfRegimeLevel is the variant for callers that already
// have a level.
int GameData::GetLevelMaxPercentageOfRegime(int sumOfTrophy)
{
    return Trophies().GetMaxLevelPercentageOfRegime(sumOfTrophy);
}

int GameData::GetRegimeTrophyPercentage(int trophy)
{
    return Trophies().GetLevelPercentageOfTrophy(trophy);
}

int GameData::GetSumOfTrophyNeeedOfThisLevel(int playerLevel)
{
    return Trophies().GetNeededTrophtForThisLevel(playerLevel);
}

int GameData::GetSumOfLevelPercentage(int viewLevel)
{
    return Trophies().GetLevelMaxPercentageOfLevels(viewLevel);
}

int GameData::GetLevelMaxPercentageOfRegimeLevel(int viewLevel)
{
    return Trophies().GetLevelMaxPercentageFromLevelValue(viewLevel);
}

int GameData::GetMaxTrophySum()
{
    return Trophies().GetMaxTrophySum();
}

// A static call on the preset class, so it does not load the trophy table.
std::vector<std::string> GameData::GetAllClaimedProgressPrizes()
{
    return RegimeTrophyPreset::GetClaimedPrizes();
}

void GameData::SetRegimeTrophyPreset(const BaseRT& baseRT)
{
    // Replaces the whole list in memory rather than merging, so an empty rts leaves no normal
    // levels. Nothing is written to storage here.
    Trophies().regimeTrophyValues = baseRT.rts;
}

// Replaces only the legend part. Normal and legend levels are set separately, so changing the full
// table takes both setters.
void GameData::SetRegimeTrophyPresetLegend(const BaseRT& baseRT)
{
    Trophies().legendRTPairs = baseRT.legendLevels;
}

std::shared_ptr<Leagues> GameData::GetLeagues()
{
    return RequiredAsset<Leagues>("Balance/LeaguesFile/Leagues");
}

std::string GameData::GetLevelId(int level)
{
    // Level 12 becomes "levelId_v1_12". The prefix is part of the id, so changing it changes every
    // level id.
    return "levelId_v1_" + std::to_string(level);
}

std::string GameData::GetLeagueId(const std::string& leagueName)
{
    // The name is used exactly as given, so a difference in case or spacing produces a different
    // league id.
    return "leagueId_v1_" + leagueName;
}

std::string GameData::GetRaceId()
{
    // Each call makes a new id, so keep the result for as long as the race needs it. Removing the
    // dashes turns a standard 36-character GUID into 32 characters.
    return Text::Replace(Guid::New(), "-", "");
}

std::vector<OP> GameData::GetRandomOpponentProfiles(int playerRegimeLevel, int profileCount,
                                                    const std::vector<CarType>& carTypes)
{
    return Opponents().GetRandomOpponentProfiles(playerRegimeLevel, profileCount, carTypes);
}

std::vector<OP> GameData::GetRandomBasicOpponentProfiles(int playerRegimeLevel, int profileCount,
                                                         const std::vector<CarType>& carTypes)
{
    return Opponents().GetRandomBasicOpponentProfiles(playerRegimeLevel, profileCount, carTypes);
}

int GameData::GetOpponentRacerCount(int playerlevel)
{
    return RequiredAsset<RacerCountPreset>("Balance/DropRates/RacerCountPreset")->GetRacerCount(playerlevel);
}

// Reads a separate level-up asset and not the trophy table, so the trophy setters do not affect
// it.
int GameData::GetPlayerLevelPercentage(int level)
{
    return RequiredAsset<LevelUpPercentages>("Balance/DropRates/LevelUpPercentage")->GetPercentageValueOfLevel(level);
}

OrderedMap<int, std::vector<int>> GameData::GetGainAmounts(int currentPolePosition, int playerCoin)
{
    return CoinRates().GetPoleGainAmount(currentPolePosition, playerCoin);
}

OrderedMap<int, std::vector<int>> GameData::GetStackAmounts()
{
    return CoinRates().GetStackAmounts();
}

float GameData::GetEarningCross(int pollPosition, int targetPollPosition)
{
    return CoinRates().GetCoinCross(pollPosition, targetPollPosition);
}

// GetLootJustWithCoin passes the player's current coins here to set the size of a coin-only chest.
int GameData::GetLootCoin(int playerCoin)
{
    return CoinRates().GetLootCoinAmount(playerCoin);
}

// Loads the folder on each call and hands back a list of the caller's own.
GameData::List<TrackPreset> GameData::AllTracks()
{
    return Assets::LoadAll<TrackPreset>("Balance/Tracks");
}
