#pragma once

#include "engine/assets/Assets.h"

/// The cards needed to pass one level.
struct BUR {
    int level = 0;
    int cardAmount = 0;
    RECORD(BUR, level, cardAmount)
};

struct BoosterUpgradePreset : Asset {
    /// Levels 1 to 5, ascending.
    std::vector<BUR> boosterUpgradeRates;

    /// The most cards that a booster can hold.
    int MaximumCollectableCount() const;
    int GetBoosterCardMaximumCollectableCount() const { return MaximumCollectableCount(); }
    bool IsMaximumCollectedBoosterCard(int collectedCardAmount) const;
    /// The cards needed to pass that one level.
    int GetNeededAmountForSkipThisLevel(int boosterLevel) const;
    /// The cards of the first `level` levels together.
    int GetNeededAmountBoosterCardForSkipThisLevel(int level) const;

    // These two throw for a count above the cap.
    int GetLevelOfBoosterCard(int collectedCardAmount) const;
    float LevelSliderAmounts(int collectedCardAmount) const;

    RECORD(BoosterUpgradePreset, boosterUpgradeRates)
};
