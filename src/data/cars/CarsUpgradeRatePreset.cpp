/*
 * Answers questions about cards and levels for one rarity at a time. The public methods defined
 * here get their rows, directly or through each other, from LevelsOf, which throws when a rarity
 * has none, so they can rely on a list that is not empty.
 */
#include "data/cars/CarsUpgradeRatePreset.h"

#include "data/Rows.h"
#include "engine/base/Lists.h"

const std::vector<CU>& CarsUpgradeRatePreset::LevelsOf(CarRarity carRarity) const
{
    const CUR* entry = Lists::Find(carUpgradeRates, carRarity, &CUR::carRarity);
    if (!entry || entry->curs.empty())
        throw std::runtime_error("the car card table has no rows for " + EnumName(carRarity));
    return entry->curs;
}

int CarsUpgradeRatePreset::GetMaximumCollectableCount(CarRarity carRarity) const
{
    const std::vector<CU>& levels = LevelsOf(carRarity);
    return Rows::CardsOfFirst(levels, int(levels.size()));
}

int CarsUpgradeRatePreset::GetMaximumLevelOfRarity(CarRarity carRarity) const
{
    // std::ranges::max needs at least one element, which LevelsOf guarantees.
    return std::ranges::max(LevelsOf(carRarity), {}, &CU::level).level;
}

int CarsUpgradeRatePreset::NeededCollectCarAtThisLevelReach(int level, CarRarity carRarity) const
{
    return Rows::CardsOfFirst(LevelsOf(carRarity), level);
}

int CarsUpgradeRatePreset::GetLevelCollectableAmount(int carLevel, CarRarity carRarity) const
{
    // Past its own rows a rarity borrows the very last row of the table.
    const CU* row = Lists::Find(LevelsOf(carRarity), carLevel, &CU::level);
    // The table has an entry here, because LevelsOf would have thrown on an empty one.
    return (row ? *row : Rows::Last(carUpgradeRates.back().curs)).cardAmount;
}

int CarsUpgradeRatePreset::GetExtraLevelOfCar(CarRarity carRarity) const
{
    // If a rarity's rows end at level 9 and MaximumCarLevel is 12, this gives 3, and level 9 is
    // shown as 12.
    return MaximumCarLevel - GetMaximumLevelOfRarity(carRarity);
}

bool CarsUpgradeRatePreset::IsMaximumCollectedBoosterCard(int collectedCards, CarRarity rarity) const
{
    return collectedCards >= GetMaximumCollectableCount(rarity);
}

int CarsUpgradeRatePreset::GetCurrentLevelOfCar(int collectedCards, CarRarity rarity) const
{
    return Rows::ReachedWith(LevelsOf(rarity), collectedCards).level;
}
