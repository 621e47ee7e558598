#pragma once

#include "data/chests/ChestType.h"
#include "engine/base/Reflect.h"

/// Cards of one car or booster, or uses of a countable booster.
struct LootObject {
    std::string collectableId;
    int collectAmount = 0;

    bool operator==(const LootObject&) const = default;
    RECORD(LootObject, collectableId, collectAmount)
};

struct LootCollectableData {
    /// An id may occur more than once.
    std::vector<LootObject> lootObjects;

    void AddLootObject(LootObject lootObject) { lootObjects.push_back(std::move(lootObject)); }
    RECORD(LootCollectableData, lootObjects)
};

/// One chest with its contents.
struct LootData {
    ::ChestType ChestType = ::ChestType::Bronze;
    /// The kind's name, for the chests that show it.
    std::string chestType;
    std::string lootId;
    int giftCoin = 0;
    /// Won by the ad of the opening screen.
    int extraCoin = 0;
    int giftDiamond = 0;
    bool noDoubleWithAd = false;
    bool noCardAd = false;
    /// The ad's extra has been added.
    bool IsLootClaimed = false;
    LootCollectableData lootCollectableCar;
    LootCollectableData lootCollectableBooster;
    /// The text key of where the chest came from.
    std::string rewardType;
    bool showCardAd = false;
    LootCollectableData countableBooster;

    /// No coins, and no card of a known car or booster. Diamonds and booster uses do not count, which is meant.
    bool IsNotFull() const;

    RECORD(LootData, ChestType, chestType, lootId, giftCoin, extraCoin, giftDiamond, noDoubleWithAd, noCardAd,
           IsLootClaimed, lootCollectableCar, lootCollectableBooster, rewardType, showCardAd, countableBooster)
};
