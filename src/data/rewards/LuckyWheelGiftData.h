/*
 * Describes one lucky wheel gift as plain data: counts that start at zero and lists that pair a
 * chest type or a text key with an amount, so a gift needs to set only what it grants.
 */
#pragma once

#include "core/util/SeriazablePair.h"
#include "data/chests/ChestType.h"

struct LuckyWheelGiftData {
    int coin = 0;
    int diamond = 0;
    int instantBoosterAmount = 0;
    int perfectLaunchBoosterAmount = 0;
    PairList<ChestType, int> chestTypes;
    PairList<std::string, int> carCardAmounts;
    PairList<std::string, int> boosterCardAmounts;
    PairList<std::string, int> randomCarCardPairs;
    PairList<std::string, int> randomBoosterCardAmounts;
    PairList<std::string, int> randomCountableBooster;

    RECORD(LuckyWheelGiftData, coin, diamond, instantBoosterAmount, perfectLaunchBoosterAmount, chestTypes,
           carCardAmounts, boosterCardAmounts, randomCarCardPairs, randomBoosterCardAmounts, randomCountableBooster)
};
