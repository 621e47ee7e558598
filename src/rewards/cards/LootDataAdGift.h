#pragma once

#include "core/util/SeriazablePair.h"

/// The reward of one card: a drawn one has exactly one entry above 0.
struct LootDataAdGift {
    using Cards = SeriazablePair<std::string, int>;

    int diamond = 0;
    int coin = 0;
    int instantBooster = 0;
    int perfectLaunch = 0;
    Cards booster;
    Cards car;
    Cards countableBooster;

    bool operator==(const LootDataAdGift&) const = default;
    RECORD(LootDataAdGift, diamond, coin, instantBooster, perfectLaunch, booster, car, countableBooster)
};
