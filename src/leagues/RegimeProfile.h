#pragma once

#include "core/util/SeriazablePair.h"
#include "engine/base/Event.h"
#include "leagues/RegimeData.h"

struct CollectableGiftMessageEvent;
struct PlayerBoosterData;
struct PlayerCarData;
struct RT;
struct RTPair;

/// The player's trophies and levels in each regime, and the rewards along the trophy road.
class RegimeProfile {
public:
    using GiftHandler = std::function<void(std::shared_ptr<CollectableGiftMessageEvent>)>;

    static constexpr int MaxLevelOfRegime = 15;
    static constexpr char ReachedLevelRegimeLevel[] = "ReachedRegimeLevel";

    /// Carries the standing from before the change.
    inline static Event<RegimeData> OnRegimeTrophyChanged;

    // Trophies and levels (RegimeProfile.cpp)

    static int GetRegimeTrophy(const std::string& regimeId);
    static RegimeData GetRegimeData(const std::string& regimeId);
    /// The trophy level of the street regime.
    static int PlayerLevel();
    /// The level that the player has been shown; 0 for a regime never read.
    static int GetReachedMaximumLevel(const std::string& regimeId);

    static int GetRegimeTrophyLevel(int regimeTrophy);
    static std::string GetRegimeTrophyName(int regimeTrophy);
    /// The trophies gained within the current level, and that level's width.
    static int RegimeTrophyLevelPercentage(int trophy);
    static int RegimeTrophyLevelMaxPercentage(int trophy);
    static int GetNeededTrophyForThisLevel(int level);

    /// Saves nothing: it queues the next step towards that total, and the step's view calls SaveRegimeTrophy.
    static void SetRegimeTrophy(const std::string& regimeId, int trophyValue, bool adFirst);
    static void SaveRegimeTrophy(const std::string& regimeId, int trophyValue);
    /// The table's gift points that a gain crosses; none from a legend level.
    static std::vector<RTPair> GetPointsOfGiftCurrent(int currentTrophy, int nextTrophy, int currentLevel,
                                                      const std::vector<RT>& allRt);
    /// Records that a level has been shown, and gives its rewards.
    static void AddReachedLevel(const std::string& regimeId, int reachedLevel);

    // The highest level reached, shown or not.
    static void SaveReachedLevel(const std::string& regimeId, int reachedLevel);
    static std::optional<SeriazablePair<std::string, int>> GetReachedLevelInfo(const std::string& regimeId);
    static void RemoveReachedLevel(const std::string& regimeId);

    static void SetRegimeOpened(const std::string& regimeId);
    static void SetTutorialElements();
    static int RegimeTrophyLostCount();
    static void SetRegimeTrophyLostCount(int value);
    /// Converts a save from before trophies.
    static void ContiuneOldVersion(int playerLevel);

    // Gift points (RegimeProfilePrizes.cpp)

    /// Grants the first kind of reward that the point has: its VIP reward with `giveLegend`, unless it is a legend
    /// point. Chests are only drawn; whoever shows the announcement stores them.
    static void GivePrize(const RTPair* rTPair, const GiftHandler& GiveReward, bool isLegend, bool giveLegend);

    // New levels (RegimeProfileLevelUp.cpp)

    static void SendNotificationOpenedElements(const std::string& regimeId, int reachedLevel);
    /// A bronze chest that is sure to hold the given cards, and `coin` unless that is 0.
    static void GiveRegimeLevelUpChest(int reachLevel, const PairList<PlayerBoosterData, int>& mustbeBoosters,
                                       const PairList<PlayerCarData, int>& mustbeCarss, int coin);
    static void GiveReachedNotification(const std::string& regimeId);
    static void GiveDownLevelNotification(const std::string& regimeId);
    /// Invites the player to the boss league that the level opens.
    static void SaveLeagueWinned(int newLevelReached);
};
