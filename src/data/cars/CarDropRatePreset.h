#pragma once

#include "data/cars/CarEnums.h"
#include "engine/assets/Assets.h"
#include "engine/base/OrderedMap.h"

struct CDR {
    int dropRate = 0;
    ::CarRarity CarRarity = ::CarRarity::Common;
    RECORD(CDR, dropRate, CarRarity)
};

struct CarDropRates {
    int level = 0;
    std::vector<CDR> carDropRates;
    RECORD(CarDropRates, level, carDropRates)
};

/// A weight for each rarity by player level.
struct CarDropRatePreset : Asset {
    int maximumLevelOfCarDropRates = 0;
    std::vector<CarDropRates> allCarDropRates;

    /// A level without a row takes the last one.
    OrderedMap<CarRarity, int> GetDropRateOfRarityValues(int playerLevel) const;
    void CheckCarDropRates() const;
    /// For authoring: replaces the rows with blank ones.
    void InitiliazeCarDropRate();

    RECORD(CarDropRatePreset, maximumLevelOfCarDropRates, allCarDropRates)
};
