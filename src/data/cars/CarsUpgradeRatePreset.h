#pragma once

#include "data/cars/CarEnums.h"
#include "engine/assets/Assets.h"

/// The cards needed to pass one level.
struct CU {
    int level = 0;
    int cardAmount = 0;
    RECORD(CU, level, cardAmount)
};

/// A rarity's levels, ascending from 1.
struct CUR {
    CarRarity carRarity = CarRarity::Common;
    std::vector<CU> curs;
    RECORD(CUR, carRarity, curs)
};

struct CarsUpgradeRatePreset : Asset {
    std::vector<CUR> carUpgradeRates;
    /// The highest level shown for any car.
    int MaximumCarLevel = 12;

    /// The most cards that a car can hold.
    int GetMaximumCollectableCount(CarRarity carRarity) const;
    int GetMaximumLevelOfRarity(CarRarity carRarity) const;
    /// The cards of the first `level` levels together.
    int NeededCollectCarAtThisLevelReach(int level, CarRarity carRarity) const;
    int GetLevelCollectableAmount(int carLevel, CarRarity carRarity) const;
    /// What is added to a car's level for display, so that every rarity ends at MaximumCarLevel.
    int GetExtraLevelOfCar(CarRarity carRarity) const;
    bool IsMaximumCollectedBoosterCard(int collectedCards, CarRarity rarity) const;
    int GetCurrentLevelOfCar(int collectedCards, CarRarity rarity) const;
    float GetLevelSliderValueOfCar(int /*collectedAmount*/, CarRarity) const { return 1; }

    RECORD(CarsUpgradeRatePreset, carUpgradeRates, MaximumCarLevel)

private:
    const std::vector<CU>& LevelsOf(CarRarity carRarity) const;
};
