#pragma once

#include "engine/scene/Template.h"

#include <deque>

class CoinItem;
class RoadPart;

/// Lays a row of coins on each road part of a running stage, pools them, and pays for those that the player takes.
class CoinSpawner : public Component {
    COMPONENT(CoinSpawner, Component)

public:
    static Ref<CoinSpawner> Instance();

    /// At the start of a stage. One that forbids coins gets none.
    void Init();
    /// At its end.
    void Dispose();
    void ResetCoins();
    void HandleRoadCreated(Ref<RoadPart> roadPart);
    /// Takes back the coins that lie well behind the player.
    void EvaluateCoinDistance();

    /// On the road.
    std::vector<Ref<CoinItem>> coinItems;
    std::deque<Ref<CoinItem>> pooledCoins;

private:
    void OnWake() override;

    Ref<CoinItem> MakeCoin();
    Ref<CoinItem> GetCoinItem();
    void ReturnToPool(const Ref<CoinItem>& coinItem);
    void HandlePlayerCarTrigger(Ref<CoinItem> coinItem);

    Prefab<CoinItem> coinItemPrefab;
    /// Coins made with the scene, so that a race need make none.
    int readyCoins = 0;
};
