#pragma once

#include <optional>
#include <string>
#include <utility>

struct EndGameRewardData;
struct LootData;

/// PlayerProfile: what the player has earned and the menu has yet to show or pay.
class ProfileRewards {
public:
    static constexpr char EndGameRewardDataKey[] = "EndGameRewardData";

    // Setting an amount queues its notification.
    static int MemoryCompletedRace();
    static void SetMemoryCompletedRace(int value);
    static int MemoryCoin();
    static void SetMemoryCoin(int value);
    static int MemoryStar();
    static void SetMemoryStar(int value);
    static void MemoryStartWithNoMessage(int star);
    /// Half an entry fee, offered back after a lost race.
    static int OfferHalfCoinOfBetAmount();
    static void SetOfferHalfCoinOfBetAmount(int value);

    /// The regime's id and its waiting trophy XP; the id is empty when none is stored.
    static std::pair<std::string, int> GetMemoryXpOfRegime(const std::string& regimeId);
    static void SetMemoryXpOfRegime(const std::string& regimeId, int xpValue);
    static void DeleteMemoryXp(const std::string& regimeId);
    /// Trophy XP from menu missions, until MergeMissionXp adds it to the street regime's.
    static int MissionXp();
    static void SetMissionXp(int value);
    static void MergeMissionXp();

    /// Queues a notification when there is something to pay.
    static void SaveEndGameRewardData(const EndGameRewardData& endGameRewardData);
    static void SaveEndGameRewardDataWithNoEvent(const EndGameRewardData& endGameRewardData);
    static bool HaveReward(const EndGameRewardData& endGameRewardData);
    static EndGameRewardData GetEndGameRewardData();
    static void RemoveEndGameRewardData();
    static void RemoveEndGameRewards() { RemoveEndGameRewardData(); }

    // A chest kept until it is claimed.
    static bool IsDailyLootHave();
    static void SetIsDailyLootHave(bool value);
    static std::optional<LootData> GetSaveDailyLootData();
    static void SaveDailyLootData(const LootData& lootData);
    static void DeleteDailyLoot();
};
