/*
 * Holds separate price tables for cars and boosters, which share one row type and are looked up by
 * the current level.
 */
#pragma once

#include "engine/assets/Assets.h"

/// The price of leaving a level.
struct UpgradeCoinRow {
    int level = 0;
    int coinAmount = 0;
    RECORD(UpgradeCoinRow, level, coinAmount)
};
using GCA = UpgradeCoinRow;
using GCB = UpgradeCoinRow;

struct GarageCardUpgradeCoin : Asset {
    static constexpr const char* Path = "Balance/UpgradeRates/GarageUpgradeCoinAmount";

    /// In units of 50 coins.
    std::vector<GCA> carUpgradeCoins;
    // In single coins, so the two tables cannot be compared row by row.
    std::vector<GCB> boosterUpgradeCoins;

    int GetCarUpgradCoin(int carCurrentLevel) const;
    int GetBoosterUpgradeCoin(int boosterCurrentLevel) const;

    RECORD(GarageCardUpgradeCoin, carUpgradeCoins, boosterUpgradeCoins)
};
