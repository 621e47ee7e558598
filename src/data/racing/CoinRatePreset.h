#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/OrderedMap.h"

/// The bets offered to a player who has at least `playerCoin`.
struct PBA {
    int playerCoin = 0;
    std::vector<int> betAmounts;
    RECORD(PBA, playerCoin, betAmounts)
};

/// What a bet is multiplied by for finishing first, second and third from one start position.
struct CM {
    int polePosition = 0;
    std::vector<float> gainRateOfPoles;
    RECORD(CM, polePosition, gainRateOfPoles)
};

struct CoinRatePreset : Asset {
    std::vector<PBA> BetAmounts;
    std::vector<CM> coinRates;

    /// For each bet of the player's bracket, the gains of the first three places.
    OrderedMap<int, std::vector<int>> GetPoleGainAmount(int currentPole, int playerCoin) const;
    /// 0 where the table has no such rate.
    float GetCoinCross(int currentPoll, int targetPollPosition) const;
    /// Here the finishing position counts from 0.
    int GetGainAmounts(int startPolePosition, int finishPolePosition, int playerCoin) const;
    OrderedMap<int, std::vector<int>> GetStackAmounts() const;
    int GetLootCoinAmount(int playerCoin) const;

    RECORD(CoinRatePreset, BetAmounts, coinRates)
};
