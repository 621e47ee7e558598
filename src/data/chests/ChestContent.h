#pragma once

#include "data/cars/CarEnums.h"
#include "data/chests/ChestType.h"
#include "engine/assets/Assets.h"

struct CarCardPair {
    int totalAmount = 0;
    ::CarRarity CarRarity = ::CarRarity::Common;
    RECORD(CarCardPair, totalAmount, CarRarity)
};

/// What one kind of chest holds at one level.
struct ChestContentData {
    int level = 0;
    ChestType chestContentType = ChestType::Bronze;
    /// The upper bound is excluded.
    std::vector<int> coinMinAndMaxValues;
    std::vector<CarCardPair> carCardPairs;
    int boosterAmount = 0;

    /// How many chests in a hundred hold their booster cards.
    int BoosterDropRateChance() const;

    RECORD(ChestContentData, level, chestContentType, coinMinAndMaxValues, carCardPairs, boosterAmount)
};

struct ChestContent : Asset {
    std::vector<ChestContentData> ChestContents;

    /// A level without a row takes the kind's last one.
    const ChestContentData& GetChestContent(int level, ChestType chestType) const;

    RECORD(ChestContent, ChestContents)
};

/// The order in which the kinds of star chest follow each other.
struct ChestCyle : Asset {
    std::vector<ChestType> ChestCyles;

    ChestType GetChestType(int cyleSort) const;

    RECORD(ChestCyle, ChestCyles)
};
