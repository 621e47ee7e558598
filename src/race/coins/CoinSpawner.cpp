/*
 * Lays coins on new road and recycles them. Init subscribes to the road controller, whose event
 * for each new part places a row from the pool; the part's own destruction later triggers the
 * sweep for coins left behind. A coin is either in coinItems, on the road and active, or in
 * pooledCoins and inactive, and ReturnToPool is the one way back. Dispose ends the subscription
 * and clears the road.
 */
#include "race/coins/CoinSpawner.h"

#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "race/coins/CoinItem.h"
#include "race/flow/GameController.h"
#include "race/road/RoadController.h"
#include "race/road/RoadPart.h"
#include "race/road/WaypointCircuit.h"
#include "race/stage/CoinCollector.h"
#include "race/stage/StageController.h"
#include "vehicles/effects/FXController.h"
#include "vehicles/effects/GemExplosionManager.h"
#include "vehicles/physics/CarController.h"

REFLECT(CoinSpawner, FIELDS(coinItemPrefab), OPTIONAL(readyCoins))

namespace {

constexpr int CoinsInRow = 5;
constexpr float CoinSpacing = 4;
constexpr float CoinHeight = 1.5f;
/// How near to each end of its part a row may begin.
constexpr float StartMargin = 5;
constexpr float EndMargin = 30;
constexpr float KeptBehind = 50;

} // namespace

Ref<CoinSpawner> CoinSpawner::Instance()
{
    static Ref<CoinSpawner> instance;
    return Scenes::FindOnce(instance);
}

void CoinSpawner::OnWake()
{
    for (int made = 0; made < readyCoins; ++made)
        ReturnToPool(MakeCoin());
}

void CoinSpawner::Init()
{
    auto& partLaid = RoadController::Instance()->OnNewRoadPathCreated;
    // Removed first, so that a repeated Init does not lay two rows on a part, and a stage without
    // coins drops an earlier subscription.
    partLaid.RemoveAll(this);
    if (!StageController::Instance()->stageInfo.NotCoinSpawn())
        partLaid.Add(this, &CoinSpawner::HandleRoadCreated);
}

void CoinSpawner::Dispose()
{
    RoadController::Instance()->OnNewRoadPathCreated.RemoveAll(this);
    ResetCoins();
}

void CoinSpawner::ResetCoins()
{
    // ReturnToPool erases from coinItems, so the loop runs over the list that was moved out.
    for (const Ref<CoinItem>& coin : std::exchange(coinItems, {}))
        ReturnToPool(coin);
}

void CoinSpawner::HandleRoadCreated(Ref<RoadPart> roadPart)
{
    if (!StageController::IsStageRunning())
        return;
    const Vec3 first = roadPart->FirstPoint();
    // On a part from z 0 to 100 the row begins between 5 and 70. Its last coin lies 16 further on,
    // at 86 at most.
    const float start = Random::Range(first.z + StartMargin, roadPart->LastPoint().z - EndMargin);
    const int lane = Random::Range(WaypointCircuit::minIndex, WaypointCircuit::maxIndex + 1);
    roadPart->OnRoadPathDestroyed.Add(this, &CoinSpawner::EvaluateCoinDistance);

    // Coins count their lanes from the other side than cars do; the draw is even, so nothing shows it.
    const float x = WaypointCircuit::laneDistance * float(lane);
    for (int i = 0; i < CoinsInRow; ++i) {
        const Ref<CoinItem> coin = GetCoinItem();
        coin->GetObject()->SetPosition({x, first.y + CoinHeight, start + CoinSpacing * float(i)});
        coinItems.push_back(coin);
        // Shown only once it is in place, so a reused coin does not appear or get touched where it
        // last lay.
        coin->SetActive(true);
    }
}

void CoinSpawner::EvaluateCoinDistance()
{
    const Ref<CarController> player = GameController::PlayerCar();
    // Runs backwards because ReturnToPool erases the element at i. With the player at z 300, coins
    // below 250 go back; without a player, none do.
    for (size_t i = coinItems.size(); player && i-- > 0;)
        if (const Ref<CoinItem> coin = coinItems[i]; coin->Position().z + KeptBehind < player->Position().z)
            ReturnToPool(coin);
}

Ref<CoinItem> CoinSpawner::MakeCoin()
{
    const Ref<CoinItem> coin = Instantiate(coinItemPrefab, GetObject());
    // Subscribed once, when the coin is made; a coin from the pool keeps its listener.
    coin->OnPlayerCarTrigger.Add(this, &CoinSpawner::HandlePlayerCarTrigger);
    return coin;
}

Ref<CoinItem> CoinSpawner::GetCoinItem()
{
    if (pooledCoins.empty())
        return MakeCoin();
    const Ref<CoinItem> oldest = pooledCoins.front();
    pooledCoins.pop_front();
    return oldest;
}

void CoinSpawner::ReturnToPool(const Ref<CoinItem>& coinItem)
{
    coinItem->SetActive(false);
    std::erase(coinItems, coinItem);
    pooledCoins.push_back(coinItem);
}

void CoinSpawner::HandlePlayerCarTrigger(Ref<CoinItem> coinItem)
{
    // Two colliders of the car may touch it in one step.
    if (!coinItem->GetObject()->IsActiveSelf())
        return;
    // Comes before the payment: it deactivates the coin, and that is what the test above sees on a
    // second touch.
    ReturnToPool(coinItem);
    if (const Ref<CoinCollector> collector = CoinCollector::Instance())
        collector->AddCoin(1, false);
    if (const Ref<FXController> effects = FXController::Existing(); effects && effects->GemExplosionManager)
        effects->GemExplosionManager->GemExplosion(coinItem->Position(), false);
}
