#pragma once

#include "data/boosters/BoosterPreset.h"

struct BDR {
    std::shared_ptr<BoosterPreset> AbilityPreset;
    int dropRate = 0;
    RECORD(BDR, AbilityPreset, dropRate)
};

struct BoosterDropRateData {
    int level = 0;
    std::vector<BDR> abilities;
    RECORD(BoosterDropRateData, level, abilities)
};

/// A weight for each booster by player level.
struct BoosterDropRatePreset : Asset {
    int maximumLevelNumberForDrop = 0;
    std::vector<BoosterDropRateData> boosterDropRates;

    /// A level without a row weighs every booster 0; a booster that the row lacks is left out.
    PairList<PlayerBoosterData, int> GetDropRatesOfAbilities(int currentPlayerLevel,
                                                             const std::vector<PlayerBoosterData>& boosters) const;
    /// For authoring: replaces the rows with blank ones.
    void InitiliazeDropRate();

    RECORD(BoosterDropRatePreset, maximumLevelNumberForDrop, boosterDropRates)
};
