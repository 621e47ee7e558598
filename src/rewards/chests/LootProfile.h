#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "rewards/chests/StarLoot.h"

/// The player's unopened chests: four timed slots, and the queue of those that wait for the opening screen.
class LootProfile {
public:
    static constexpr int SlotCount = 4;
    static constexpr char WelcomeChestCarId[] = "s_72";

    /// After every change of a slot.
    inline static Event<> OnStarLootCountChanged;

    /// Also the next star chest's place in the chest cycle.
    static int GivenStarChestCount();
    static void SetGivenStarChestCount(int value);

    /// The occupied slots in order. One that has lost its contents or its time is repaired.
    static std::vector<StarLoot> GetAllStarLoot();
    static std::optional<LootData> GetStarLootData(int index);
    static void SetStarLootData(int index, const LootData& lootData);
    // Each takes the lowest free slot; with none free the chest is lost.
    static void AddStarLoot(int leagueLevel);
    static void AddTutorialStarLoot();
    static void AddWelcomeChest();
    /// Starts the slot's timer.
    static void AddStarLootDate(int index, DateTime dateNow);
    static void ChangeStarLootDate(int index, DateTime lootTime);
    static void RemoveStarLoot(int index);
    static void DeleteStarLootData(int index, const LootData& lootData);
    static std::string GetZippedStarLoots();

    /// The queue, first to open first.
    static std::vector<LootData> GetAllLoots();
    /// Queues the chest and its notification, unless it is empty.
    static void SaveGiftLoot(const LootData& lootData, bool sendToCloudAllLoots, bool insertMessageFirst,
                             bool openNotifyPopup);
    /// Without a notification.
    static void SaveGiftLootToIndex(const LootData& lootData, bool adFirst);
    static void DeleteLoot(const LootData& lootData);
    static void DeleteGiftLootToIndex(const LootData& lootData, int lootIndex);
    static std::string GetLootSaveString(const std::vector<LootData>& lootDatas);
};
