/*
 * Drives simulated cars over coins, tyres, crates and a barrier on the endless road and checks who
 * collects, who is slowed and what is cleaned up. The coin tests follow coins from the spawner's
 * live list to its pool, by being taken or by being left behind. The prop tests compare speeds or
 * physics state before and after a hit. Init has to come before SpawnRoad for a road to get its
 * coins.
 */
#include "engine/render/MeshRenderer.h"
#include "race/coins/CoinItem.h"
#include "race/coins/CoinSpawner.h"
#include "race/obstacles/TireBarrier.h"
#include "race/road/EndlessRoadFixture.h"
#include "race/stage/CoinCollector.h"

namespace {

using RoadCoins = EndlessRoadFixture;
using RoadProps = EndlessRoadFixture;

TEST_F(RoadCoins, OnlyThePlayerTakesARow)
{
    Object::Create("Wallet")->AddComponent<CoinCollector>()->SetEnabled(false);
    const auto coins = CoinSpawner::Instance();
    StartStage();
    coins->Init();
    // A second Init must not double the coins: the road below still gets 5.
    coins->Init();
    road->SpawnRoad();
    ASSERT_EQ(coins->coinItems.size(), 5u);
    // A copy of the list, because coins leave coinItems as they are taken and the pool is checked
    // against the full row later.
    const auto row = coins->coinItems;
    const Vec3 first = row[0]->Position();
    // Dividing by the offset of lane 1 turns the coin's x into a lane number, and rounding absorbs
    // float error.
    const int lane = Math::RoundToInt(first.x / LaneX(1));
    const int wallet = CoinCollector::Coin();

    const auto player = AddCar({.lane = lane, .z = first.z - 100, .speed = 250});
    // Starts 80 ahead of the player in the same lane, so it drives through the whole row first.
    // Had it taken a coin, the player could not get all 5.
    const auto opponent = AddCar({.lane = lane, .z = first.z - 20, .speed = 250, .opponent = true});
    ASSERT_TRUE(RunUntil([&] { return opponent->Position().z > first.z + 25; }));
    EXPECT_EQ(CoinCollector::Coin(), wallet);

    ASSERT_TRUE(RunUntil([&] { return player->Position().z > first.z + 25; }));
    EXPECT_EQ(CoinCollector::Coin(), wallet + 5);
    // Exactly one entry each: a coin pooled twice could be handed out twice.
    for (const Ref<CoinItem>& coin : row)
        EXPECT_EQ(std::ranges::count(coins->pooledCoins, coin), 1);
}

TEST_F(RoadCoins, MissedCoinsReturnAndSomeStagesHaveNone)
{
    const auto coins = CoinSpawner::Instance();
    StartStage();
    coins->Init();
    road->SpawnRoad();
    // A standing car 52 beyond the second coin leaves the first two far enough behind to be
    // returned, so 5 - 2 = 3 remain.
    AddCar({.z = coins->coinItems[1]->Position().z + 52, .driving = false});
    coins->EvaluateCoinDistance();
    EXPECT_EQ(coins->coinItems.size(), 3u);

    coins->Dispose();
    stage->stageInfo.missionInfo.notCoinSpawn = true;
    coins->Init();
    road->SpawnRoad();
    EXPECT_TRUE(coins->coinItems.empty());
}

TEST_F(RoadProps, TyresAndCratesSlowTheFirstCarAndVanish)
{
    StartStage();
    for (const auto& [path, share] : {std::pair{"Road/Props/Tyre", 0.95f}, {"Road/Props/Crate", 0.9f}}) {
        SCOPED_TRACE(path);
        const auto prop = Instantiate(path, {Vec3{0, 0, 20}, {}});
        // Drives a fresh car past the prop at 20 and reads its speed at 25. The car is then
        // removed and the list cleared, so that no pass affects the next.
        const auto speedPast = [&](int lane) {
            const auto car = AddCar({.lane = lane, .speed = 150});
            RunUntil([&] { return car->Position().z > 25; });
            const float speed = car->SpeedInKPH();
            DestroyNow(car->GetObject());
            game->m_AllCars.clear();
            return speed;
        };
        // Lane 2 misses the prop, so this speed is the baseline and the ratios below show the
        // prop's effect alone.
        const float clear = speedPast(2);
        EXPECT_NEAR(speedPast(0) / clear, share, 0.015f);
        // The same lane again, now at full speed: a prop slows one car only.
        EXPECT_NEAR(speedPast(0) / clear, 1, 0.005f);
        for (const Ref<MeshRenderer>& left : prop->GetComponentsInChildren<MeshRenderer>())
            EXPECT_GT(left->Position().z, 30) << "whatever is still shown has been thrown ahead";
        RunSeconds(5);
        EXPECT_FALSE(prop);
    }
}

TEST_F(RoadProps, ABarrierOnAReusedPartFreezesOnlyOnceItIsKnockedAway)
{
    WriteResource("Fixtures/Works.xml",
                  R"(<Object use="Road/Part"><Object use="Road/Props/Barrier" position="0 0 60"/></Object>)");
    UseCity({"Fixtures/Works"});
    StartStage();
    const auto barrier = road->allRoadParts.at(1)->GetComponentInChildren<TireBarrier>();
    // Nothing touches the barrier in this time, so it must still be enabled and in place although
    // its part has been reused.
    RunSeconds(6);
    ASSERT_NEAR(barrier->Position().z, 140, 0.1f);
    ASSERT_TRUE(barrier->IsEnabled());

    // Starts 15 short of the barrier, which stands at 140.
    AddCar({.z = 125, .speed = 60});
    RunSeconds(7);
    EXPECT_TRUE(barrier->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_FALSE(barrier->GetComponent<Collider>()->IsEnabled());
}

} // namespace
