/*
 * Checks that values supplied from outside reach the right cars, leagues, wheel odds and switches.
 * Overrides are matched by id and change the objects GameData hands out, so the tests keep a
 * reference or an earlier reading to compare with afterwards.
 */
#include "support/Harness.h"

#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/leagues/Leagues.h"
#include "data/remote/FirebaseAbController.h"
#include "data/remote/FirebaseController.h"
#include "data/remote/RemoteConfigs.h"
#include "online/ServiceHost.h"

#include <numeric>

TEST(RemoteConfigs, ACarOverrideReachesOnlyThatCar)
{
    const int otherSpeed = GameData::GetSpeed("s_1", 1);
    // The unknown id stands first, so the test also fails if it keeps the later entry from being
    // applied. Of the s_4 entry, the name is ignored.
    RemoteConfigs::SetCarDefaultConfigs({{"withdrawn", "", 1, 1, 1}, {"s_4", "Renamed", 400, 90, 50}});
    EXPECT_EQ(GameData::GetSpeed("s_4", 1), 253);
    EXPECT_EQ(GameData::FindCar("s_4")->GetUIHandlingLabelValue(0), "50");
    EXPECT_NE(GameData::FindCar("s_4")->m_carName, "Renamed");
    EXPECT_EQ(GameData::GetSpeed("s_1", 1), otherSpeed);
}

TEST(RemoteConfigs, ALeagueOverrideMatchesOnlyItsOwnKind)
{
    const auto normal = GameData::GetLeagues()->NormalLeagues().at(1);
    const auto boss = GameData::GetLeagues()->BossLeagues().at(0);
    // Each list also names a league of the other kind with the value 1; were it matched, 1 could
    // replace the 77 or 33 expected below.
    RemoteConfigs::SetNormalLeagueRemoteConfigs(
        {{boss->leagueId, "", 1, {}, {}}, {normal->leagueId, "", 77, {0, 0, 0, 5}, {9, 8}}});
    RemoteConfigs::SetBossLeagueRemoteConfigs({{normal->leagueId, "", 1, {}}, {boss->leagueId, "", 33, {}}});
    EXPECT_EQ(normal->leagueFee, 77);
    EXPECT_EQ(normal->gainAmounts, (std::vector{9, 8}));
    EXPECT_EQ(normal->opponentBoosterProfile.masterCount, 5);
    EXPECT_EQ(boss->boss->bossRaceDiamondAmount, 33);
    // The override carried an empty list of gains, which must not wipe out the existing ones.
    EXPECT_FALSE(boss->gainAmounts.empty());
}

TEST(RemoteConfigs, EveryWheelOrderSumsToAHundred)
{
    EXPECT_EQ(RemoteConfigs::spinWheelRatio.size(), 12u);
    for (const auto& [order, odds] : RemoteConfigs::spinWheelRatio)
        EXPECT_EQ(std::pair(odds.size(), std::reduce(odds.begin(), odds.end())), std::pair(size_t(12), 100)) << order;
}

TEST(RemoteConfigs, SwitchesAreFetchedOnlyOnceTheDatabaseIsAvailable)
{
    WriteResource("Fixtures/Remote.xml", R"(<Object><FirebaseController/><FirebaseAbController/></Object>)");
    RealtimeDatabase::Serve("RemoteConfig", [] { return RealtimeDatabase::Children{{"PlayLoginButton", "Yes"}}; });
    // The value is already being served, so only the unavailable service can keep the switch empty
    // for these two seconds.
    ServiceHost::SetUp("database", false);
    const auto switches = Instantiate<FirebaseAbController>("Fixtures/Remote");
    switches->InitAbTest();
    RunSeconds(2);
    EXPECT_NE(FirebaseController::Instance()->DependencyStatus, RealtimeDatabase::Available);
    EXPECT_EQ(switches->playLoginButton, "");

    ServiceHost::SetUp("database", true);
    // InitAbTest is not called again: the request made earlier has to complete once the database
    // becomes available.
    FirebaseController::Instance()->InitFirebase();
    EXPECT_TRUE(RunUntil([&] { return switches->playLoginButton == "Yes"; }, 2));
}
