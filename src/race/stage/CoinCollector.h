#pragma once

#include "engine/scene/Component.h"

/// The stage game's wallet, which is not the league game's, and the running stage's coin counts. The extra coins of
/// overtakes, near misses and exploded cars reach the wallet only when the statistics panel has counted them up.
class CoinCollector : public Component {
    COMPONENT(CoinCollector, Component)

public:
    static constexpr int DefaultCoinAmount = 100;
    static constexpr int NearmissCoinAmount = 5;
    static constexpr int OvertakeCoinAmount = 5;
    static constexpr int ExplodedCoinAmount = 5;

    /// Empty in a league race.
    static Ref<CoinCollector> Instance();
    static int Coin();
    static void SetCoin(int value);
    inline static Event<int> OnCoinValueChanged;
    /// Pays for a wrecked car and counts it in the statistics, when a stage is being raced.
    static void CreditExplodedCar();

    void Init();
    void StartCollector() { _stageStartCoinAmount = Coin(); }
    void ResetCurrentCoin();
    void ResetExtrasCoin() { overtakeCoin = nearMissCoin = explodedCarCoin = 0; }

    void AddOverTakeCoin(int amount) { overtakeCoin += amount; }
    void AddNearMissCoin(int amount) { nearMissCoin += amount; }
    void AddExplodedCarCoin(int amount) { explodedCarCoin += amount; }
    void AddCoin(int amount, bool isTextAnim);
    void DeleteCoin(int amount) { AddCoin(-amount, false); }
    /// Refreshes the coin label, at once or counting up.
    void SetCoinAmount(bool isTextAnim);
    int GetCoinAmount() const { return Coin(); }
    int GetCollectedCoinAmount() const { return _collectedCoinAmount; }
    /// Of overtakes, near misses and exploded cars, not yet paid.
    int GetExtrasCoin() const { return overtakeCoin + nearMissCoin + explodedCarCoin; }

    /// Added to the wallet since the stage started.
    int _collectedCoinAmount = 0;
    int _stageStartCoinAmount = 0;
    int overtakeCoin = 0;
    int nearMissCoin = 0;
    int explodedCarCoin = 0;

private:
    void OnStart() override { Init(); }

    /// What the coin label reads, which a count that is cut short leaves between two sums.
    int shownCoins = 0;
};
