#include "data/boosters/BoosterUpgradePreset.h"

#include "data/GameData.h"
#include "data/Rows.h"
#include "engine/base/Lists.h"

int BoosterUpgradePreset::MaximumCollectableCount() const
{
    return Rows::CardsOfFirst(boosterUpgradeRates, int(boosterUpgradeRates.size()));
}

bool BoosterUpgradePreset::IsMaximumCollectedBoosterCard(int collectedCardAmount) const
{
    return collectedCardAmount >= MaximumCollectableCount();
}

int BoosterUpgradePreset::GetNeededAmountForSkipThisLevel(int boosterLevel) const
{
    const int level = std::clamp(boosterLevel, 1, GameData::MaximumLevelOfBoosterCard - 1);
    const BUR* row = Lists::Find(boosterUpgradeRates, level, &BUR::level);
    if (!row)
        throw std::runtime_error("Error,No Such level for booster upgrade");
    return row->cardAmount;
}

int BoosterUpgradePreset::GetNeededAmountBoosterCardForSkipThisLevel(int level) const
{
    return Rows::CardsOfFirst(boosterUpgradeRates, level);
}

int BoosterUpgradePreset::GetLevelOfBoosterCard(int collectedCardAmount) const
{
    if (collectedCardAmount > MaximumCollectableCount())
        throw std::out_of_range("Cant Collect this amount of Booster Card");
    return Rows::ReachedWith(boosterUpgradeRates, collectedCardAmount).level;
}

float BoosterUpgradePreset::LevelSliderAmounts(int collectedCardAmount) const
{
    if (collectedCardAmount > MaximumCollectableCount())
        throw std::out_of_range("Cant Collect this amount of booster card");
    const BUR& row = Rows::ReachedWith(boosterUpgradeRates, collectedCardAmount);
    const int cardsBefore = Rows::CardsOfFirst(boosterUpgradeRates, int(&row - boosterUpgradeRates.data()));
    return float(collectedCardAmount - cardsBefore) / float(row.cardAmount);
}
