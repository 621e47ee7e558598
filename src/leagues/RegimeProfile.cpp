/*
 * Keeps each regime's trophies and levels in the save, and works out how a gain moves along the
 * trophy road. A new total goes through in two stages: SetRegimeTrophy only queues a message with
 * the next step, and SaveRegimeTrophy stores the total and then tells the leaderboard, listeners
 * and analytics. The current level is derived from the trophies; stored are the level already
 * shown and, under another key, the highest one reached. AddReachedLevel moves the shown level on
 * and sets off its rewards.
 */
#include "leagues/RegimeProfile.h"

#include <algorithm>

#include "core/profile/PlayerProfile.h"
#include "core/save/StoredValue.h"
#include "data/GameData.h"
#include "data/leagues/RegimeTrophyPreset.h"
#include "engine/base/Lists.h"
#include "events/tournaments/PlayfabTournamentsController.h"
#include "leagues/LevelMessages.h"
#include "menu/notifications/NotifyController.h"
#include "online/analytics/AnalyticController.h"
#include "online/leaderboards/LeaderBoardController.h"
#include "rewards/chests/LootProfile.h"

namespace {

constexpr int FirstLegendLevel = GameData::MaxRegimeLevel + 1;
/// The highest level that a save from before trophies can carry over.
constexpr int OldVersionMaxLevel = 14;
constexpr char RegimeOpened[] = "RegimeOpened";

/// Far enough below the largest int that a damaged sum still has a next level.
constexpr int MostTrophies = 999'999'999;

const StoredInt lostTrophies{"regime_trophy_lost_count", Storage::Mirrored};

// The key endings here and below belong to the save format, so a changed letter would lose stored
// progress.
StoredInt Trophies(const std::string& regimeId)
{
    return {regimeId + "_regime_trophy", Storage::Mirrored};
}

StoredInt ReachedLevel(const std::string& regimeId)
{
    return {regimeId + "_reace_level", Storage::Mirrored};
}

/// Older saves have a key for each level reached.
StoredInt OldLevelMark(const std::string& regimeId, int level)
{
    // For the id "street" and level 3 the key is "street_reace_level_3".
    return {fmt::format("{}_{}", ReachedLevel(regimeId).key, level)};
}

StoredInt HighestLevel(const std::string& regimeId)
{
    return {regimeId + RegimeProfile::ReachedLevelRegimeLevel, Storage::Mirrored};
}

std::vector<RTPair> PointsOf(const std::vector<RT>& rows)
{
    std::vector<RTPair> points;
    for (const RT& row : rows)
        points.insert(points.end(), row.rTPairs.begin(), row.rTPairs.end());
    return points;
}

// The start is left out and the end included, so a point already reached isn't given again: from
// 20 to 60, a point at 20 is dropped and one at 60 kept.
std::vector<RTPair> PointsCrossed(const std::vector<RT>& rows, int from, int to)
{
    std::vector<RTPair> points = PointsOf(rows);
    std::erase_if(points, [&](const RTPair& point) { return point.gapValue <= from || point.gapValue > to; });
    return points;
}

// The first crossed point ends the step, so the table has to list its points in ascending order.
// With points at 10, 30 and 60, a gain from 20 to 70 stops at 30, with target index 1, point index
// 0 and 40 trophies left over.
RegimeProgressData NextStep(const std::string& regimeId, int target)
{
    RegimeProgressData step{regimeId, RegimeProfile::GetRegimeTrophy(regimeId)};
    const int level = RegimeProfile::GetRegimeTrophyLevel(step.oldTrophy);
    const bool legend = level >= FirstLegendLevel;
    const std::vector<RT>& table = GameData::GetAllRegimeTrophyDatas();
    const std::vector<RTPair> crossed =
        legend ? PointsCrossed(GameData::GetLegendLevelRegimeTrophyDatas(level), step.oldTrophy, target)
               : RegimeProfile::GetPointsOfGiftCurrent(step.oldTrophy, target, level, table);

    if (crossed.empty()) {
        step.newTrophy = std::min(target, RegimeProfile::GetNeededTrophyForThisLevel(level + 1));
    } else {
        step.newTrophy = crossed.front().gapValue;
        const std::vector<RTPair> points = PointsOf(table);
        step.currentTargetIndex =
            legend ? -1 : int(std::ranges::find(points, step.newTrophy, &RTPair::gapValue) - points.begin());
        step.currentPointIndex = step.currentTargetIndex - 1;
    }
    step.remainingTrophy = target - step.newTrophy;
    return step;
}

bool WaitsInAChest(const std::string& boosterId)
{
    return std::ranges::any_of(LootProfile::GetAllLoots(), [&](const LootData& chest) {
        return Lists::Contains(chest.lootCollectableBooster.lootObjects, boosterId, &LootObject::collectableId);
    });
}

} // namespace

int RegimeProfile::GetRegimeTrophy(const std::string& regimeId)
{
    return std::min(Trophies(regimeId).GetOrCreate(), MostTrophies);
}

RegimeData RegimeProfile::GetRegimeData(const std::string& regimeId)
{
    return {regimeId, GetRegimeTrophy(regimeId), GetReachedMaximumLevel(regimeId)};
}

int RegimeProfile::GetRegimeTrophyLevel(int regimeTrophy)
{
    return GameData::GetLevelOfRegime(regimeTrophy);
}

int RegimeProfile::PlayerLevel()
{
    return GetRegimeTrophyLevel(GetRegimeTrophy(GameData::StreetRegimeId));
}

int RegimeProfile::GetReachedMaximumLevel(const std::string& regimeId)
{
    const StoredInt reached = ReachedLevel(regimeId);
    if (reached.Exists()) {
        // A level that can't be read, or is below the first, is the level the trophies give, kept from now on so
        // that the next level reached still counts as new. One beyond any number of trophies is the highest there is.
        const int highest = GetRegimeTrophyLevel(MostTrophies);
        if (const auto level = reached.Find(); level && *level >= 1)
            return std::min(*level, highest);
        reached.Set(std::clamp(GetRegimeTrophyLevel(GetRegimeTrophy(regimeId)), 1, highest));
        return reached.Get();
    }

    std::vector<int> oldLevels;
    for (int level = 1; level <= MaxLevelOfRegime; ++level)
        if (OldLevelMark(regimeId, level).Exists())
            oldLevels.push_back(level);

    // Marks count only if there are at least two, and the highest then wins. The level is written
    // before the marks go, so that a stop in between doesn't lose it. Otherwise the level follows
    // from the trophies, if any are stored.
    if (oldLevels.size() >= 2) {
        reached.Set(oldLevels.back());
        for (const int level : oldLevels)
            OldLevelMark(regimeId, level).Delete();
    } else if (Trophies(regimeId).Exists()) {
        reached.Set(GetRegimeTrophyLevel(GetRegimeTrophy(regimeId)));
    }
    return reached.Get();
}

std::string RegimeProfile::GetRegimeTrophyName(int regimeTrophy)
{
    return std::to_string(GetRegimeTrophyLevel(regimeTrophy));
}

int RegimeProfile::RegimeTrophyLevelPercentage(int trophy)
{
    return GameData::GetRegimeTrophyPercentage(trophy);
}

int RegimeProfile::RegimeTrophyLevelMaxPercentage(int trophy)
{
    return GameData::GetLevelMaxPercentageOfRegime(trophy);
}

int RegimeProfile::GetNeededTrophyForThisLevel(int level)
{
    return GameData::GetSumOfTrophyNeeedOfThisLevel(level);
}

void RegimeProfile::SetRegimeTrophy(const std::string& regimeId, int trophyValue, bool adFirst)
{
    // The step is worked out now, from the trophies stored at this moment, and not when the
    // message is shown.
    const auto message = std::make_shared<RegimeTrophyUpdatedMessageEvent>(NextStep(regimeId, trophyValue));
    if (adFirst)
        NotifyController::PlayerProfileEventListenerAddFirst(message, true);
    else
        NotifyController::PlayerProfileEventListener(message, true);
}

void RegimeProfile::SaveRegimeTrophy(const std::string& regimeId, int trophyValue)
{
    // Read before the new total is stored. If no shown level is saved yet, this call may derive
    // one from the trophies, and after the write the new level would already count as reached.
    const RegimeData before = GetRegimeData(regimeId);
    const int fromLevel = GetRegimeTrophyLevel(before.regimeTrophy);
    const int toLevel = GetRegimeTrophyLevel(trophyValue);

    // Going from level 3 to 4 with 3 as the level shown records 4 as the highest reached, while
    // the shown level stays 3 until AddReachedLevel.
    Trophies(regimeId).Set(trophyValue);
    LeaderBoardController::Instance()->SendDataToTrophyLeaderboard(trophyValue);
    // Whatever the regime, the highest level is the player's own.
    if (fromLevel != toLevel && toLevel > before.regimeReachedMaxLevel)
        SaveReachedLevel(GameData::StreetRegimeId, toLevel);

    // Only the crossing counts: a jump past the opening level works too, and a player who falls
    // below it and climbs back sets this off again.
    constexpr int tournamentLevel = PlayfabTournamentsController::OpeningLevel;
    if (fromLevel < tournamentLevel && toLevel >= tournamentLevel)
        PlayfabTournamentsController::InitTournaments();
    // The new total is already stored, so listeners can compare it with the old standing they are
    // handed.
    OnRegimeTrophyChanged.SafeInvoke(before);
    AnalyticController::Instance()->LevelChanged(fromLevel, toLevel, before.regimeReachedMaxLevel);
}

std::vector<RTPair> RegimeProfile::GetPointsOfGiftCurrent(int currentTrophy, int nextTrophy, int currentLevel,
                                                          const std::vector<RT>& allRt)
{
    if (!Lists::Contains(allRt, currentLevel, &RT::levelValue))
        return {};
    // The row before supplies the start of the current level, or 0 if there is none. With 100
    // there and 20 trophies gained within the level, points from 121 up to nextTrophy are
    // returned, those of later levels included.
    const auto previous = std::ranges::find(allRt, currentLevel - 1, &RT::levelValue);
    const int levelStart = previous == allRt.end() ? 0 : previous->minValue;
    return PointsCrossed(allRt, levelStart + RegimeTrophyLevelPercentage(currentTrophy), nextTrophy);
}

// Meant for one call per level, as a second call would queue the chest and messages again. Level 1
// and FirstLegendLevel itself are only stored.
void RegimeProfile::AddReachedLevel(const std::string& regimeId, int reachedLevel)
{
    ReachedLevel(regimeId).Set(reachedLevel);
    // Every legend level offers the same five gifts anew.
    if (reachedLevel > FirstLegendLevel)
        PlayerProfile::ClearBattlePassId();
    if (reachedLevel > 1 && reachedLevel < FirstLegendLevel)
        SendNotificationOpenedElements(regimeId, reachedLevel);
}

// Writes over whatever was stored, so the caller has to check first that the level is higher.
void RegimeProfile::SaveReachedLevel(const std::string& regimeId, int reachedLevel)
{
    HighestLevel(regimeId).Set(reachedLevel);
}

std::optional<SeriazablePair<std::string, int>> RegimeProfile::GetReachedLevelInfo(const std::string& regimeId)
{
    if (const auto level = HighestLevel(regimeId).Find())
        return SeriazablePair<std::string, int>{regimeId, *level};
    return std::nullopt;
}

void RegimeProfile::RemoveReachedLevel(const std::string& regimeId)
{
    HighestLevel(regimeId).Delete();
}

void RegimeProfile::SetRegimeOpened(const std::string& regimeId)
{
    StoredText{regimeId + RegimeOpened, Storage::Mirrored}.Set(RegimeOpened);
}

void RegimeProfile::SetTutorialElements()
{
    SetRegimeOpened(GameData::StreetRegimeId);
}

int RegimeProfile::RegimeTrophyLostCount()
{
    return lostTrophies.GetOrCreate();
}

void RegimeProfile::SetRegimeTrophyLostCount(int value)
{
    lostTrophies.Set(value);
}

// An old level 5 becomes the trophy figure for level 4 and marks 1 to 5, from which
// GetReachedMaximumLevel takes 5 if no shown level is stored. Level 1 gives 0 trophies and a
// single mark.
void RegimeProfile::ContiuneOldVersion(int playerLevel)
{
    const int oldLevel = std::clamp(playerLevel, 1, OldVersionMaxLevel);
    Trophies(GameData::StreetRegimeId).Set(oldLevel > 1 ? GetNeededTrophyForThisLevel(oldLevel - 1) : 0);
    for (int level = 1; level <= oldLevel; ++level)
        OldLevelMark(GameData::StreetRegimeId, level).Set(level);

    // This must follow the trophy write, because PlayerLevel reads it. Each booster open at that
    // level gets one card, unless the player owns it or has a card of it waiting in a chest.
    for (PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas()) {
        if (booster.isCollected() || booster.collectableLevel > PlayerLevel() || WaitsInAChest(booster.boosterID))
            continue;
        booster.abilityCollected = 1;
        PlayerProfile::SavePlayerAbilityData(booster, true);
    }
}
