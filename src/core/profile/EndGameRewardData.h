#pragma once

#include "core/util/SeriazablePair.h"

/// What a finished league race still owes the player. The menu pays it out piece by piece.
struct EndGameRewardData {
    using Amounts = std::vector<SeriazablePair<std::string, int>>;

    int coinAmount = 0;
    int diamondAmount = 0;
    int instantBoosterAmount = 0;
    /// Marks a record that stands in for unreadable text.
    bool noReward = false;
    int perfectLaunch = 0;
    int starCount = 0;
    Amounts boosterGainedAmountsPairs;
    Amounts carGainedAmountsPairs;
    Amounts countableBoosterGained;

    bool operator==(const EndGameRewardData&) const = default;
    RECORD(EndGameRewardData, coinAmount, diamondAmount, instantBoosterAmount, noReward, perfectLaunch, starCount,
           boosterGainedAmountsPairs, carGainedAmountsPairs, countableBoosterGained)
};
