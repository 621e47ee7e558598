#pragma once

#include "data/cars/CarEnums.h"
#include "engine/assets/Assets.h"

#include <map>

struct RegimeSettings;

/// The odds of each rarity for a band of player levels.
struct PosibilityGap {
    int minLevel = 0;
    int maxLevel = 0;
    int common = 0;
    int epic = 0;
    int rare = 0;
    int legend = 0;
    RECORD(PosibilityGap, minLevel, maxLevel, common, epic, rare, legend)
};

/// One regime's bands, in ascending order.
struct GapGrup {
    std::string regimeName;
    std::vector<PosibilityGap> lootPosibilityGap;
    std::vector<PosibilityGap> opponentPosibilityGap;

    // Each replaces its list with blank bands.
    void CreateLootPosibilityGap(size_t count) { lootPosibilityGap.assign(count, {}); }
    void CreateOpponentPosibilityGap(size_t count) { opponentPosibilityGap.assign(count, {}); }

    RECORD(GapGrup, regimeName, lootPosibilityGap, opponentPosibilityGap)
};

/// How rare the cars in loot and those of opponents are. A level past the last band counts as in it, and a regime
/// without bands has no odds at all.
struct CarPosibilities : Asset {
    using Odds = std::map<CarRarity, int>;

    std::vector<GapGrup> gapsList;

    /// All 0 below the first band.
    Odds GetLootsPosibilitiesDictionary(int playerLevel, const RegimeSettings& regime) const;
    Odds GetOpponentPosibilitiesDictionary(int playerLevel, const RegimeSettings& regime) const;

    RECORD(CarPosibilities, gapsList)
};
