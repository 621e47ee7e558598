#pragma once

#include "engine/base/Event.h"

/// PlayerProfile: currencies and booster stocks. To pay or charge, set the sum.
class ProfileWallet {
public:
    // Each carries the new value.
    inline static Event<int> OnCoinChanged;
    inline static Event<int> DiamondCountChanged;
    inline static Event<int> GemCountChanged;
    inline static Event<int> GemCurrentRaceCountChanged;
    inline static Event<int> OnStarChanged;
    /// For every third star, before OnStarChanged.
    inline static Event<int> OnStarCompleted;
    inline static Event<int> OnInstantBoosterCountChanged;
    inline static Event<int> OnPerfectLaunchBoosterCountChanged;

    /// The league game's coins; the stage game keeps its own.
    static int Coin();
    /// A decrease is added to SpentCoin.
    static void SetCoin(int value);
    static int Diamond();
    static void SetDiamond(int value);
    static int Gem();
    static void SetGem(int value);
    /// Not saved.
    static int GemCurrentRace() { return _gemCurrentRace; }
    static void SetGemCurrentRace(int value);
    static int Star();
    /// Adds one star, whatever the value. Every third earns a chest.
    static void SetStar(int value);

    // A stock never goes below 0.
    static int InstantBoosterCount();
    static void SetInstantBoosterCount(int value);
    static int PerfectLaunchBoosterCount();
    static void SetPerfectLaunchBoosterCount(int value);

    /// The total on the coin leaderboard.
    static int EarnedCoin();
    static void SetEarnedCoin(int value);
    static int SpentCoin();
    static void SetSpentCoin(int value);
    /// The last race's coins, until the payout has posted them to the leaderboard.
    static int RealGainAmountLastRace();
    static void SetRealGainAmountLastRace(int value);
    /// The sum of the prices of all bought packs.
    static float TotalTransaction();
    static void SetTotalTransaction(float value);

private:
    inline static int _gemCurrentRace = 0;
};
