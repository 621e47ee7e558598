/*
 * Looks up what it costs to leave a level, and throws when the level has no row. Car amounts are
 * then turned into coins, while booster amounts are coins already.
 */
#include "data/cars/GarageCardUpgradeCoin.h"

#include "engine/base/Lists.h"

namespace {

constexpr int CoinsPerCarUnit = 50;

int AmountAt(const std::vector<UpgradeCoinRow>& rows, int level)
{
    const UpgradeCoinRow* row = Lists::Find(rows, level, &UpgradeCoinRow::level);
    if (!row)
        throw std::runtime_error("no upgrade price for level " + std::to_string(level));
    return row->coinAmount;
}

} // namespace

int GarageCardUpgradeCoin::GetCarUpgradCoin(int carCurrentLevel) const
{
    // A row with an amount of 4 costs 200 coins.
    return AmountAt(carUpgradeCoins, carCurrentLevel) * CoinsPerCarUnit;
}

int GarageCardUpgradeCoin::GetBoosterUpgradeCoin(int boosterCurrentLevel) const
{
    return AmountAt(boosterUpgradeCoins, boosterCurrentLevel);
}
