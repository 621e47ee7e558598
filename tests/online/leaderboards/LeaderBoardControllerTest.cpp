/*
 * Checks the trophy and coin boards against a backend seeded with players. The first test covers
 * the switch from built-in rivals to real ones, the second the order of resetting and posting
 * coins, and the third the coin step at start-up for each outcome of the transfer before it.
 * Requests finish in later frames, so each check follows a run of frames or seconds.
 */
#include "online/leaderboards/LeaderBoardController.h"

#include "core/profile/PlayerProfile.h"
#include "engine/storage/Preferences.h"
#include "online/ServiceHost.h"
#include "online/SignIn.h"
#include "services/backend/Backend.h"

TEST(Leaderboards, RealPlayersReplaceTheBuiltInRivalsOnceThereAreTen)
{
    Preferences::SetInt("streetRegime_1_regime_trophy", 20);
    const auto builtIn = LeaderBoardController::tenThousundOpponents();
    ASSERT_EQ(builtIn.size(), 11u);
    for (const auto& rival : builtIn)
        EXPECT_TRUE(rival->trophy >= 0 && rival->trophy < 70);

    // Hosts a new backend with the given number of players and signs in again before loading the
    // boards. The resize adds copies behind the first player, so 10 means one special player and
    // nine alike.
    const auto refillFrom = [](int players) {
        BackendSeed seed{.players = {{"0123456789Z", "", {{"TrophyLeaderboard", 900}}}}};
        seed.players.resize(players, {"TenLetters", "GR", {{"TrophyLeaderboard", 5}}});
        Backend::Host({}, [seed] { return seed; });
        SignIn();
        Backend::UpdateDisplayName("The player");
        LeaderBoardController::Instance()->InitLeaderboards();
        RunFrames(2);
        return LeaderBoardController::tenThousundOpponents();
    };
    // Nine players are too few, so the built-in rivals stay.
    EXPECT_EQ(refillFrom(9), builtIn);
    const auto pool = refillFrom(10);
    ASSERT_EQ(pool.size(), 10u);
    // The first ten characters of an eleven character name are cut off, leaving Z, while a name of
    // exactly ten stays whole. The empty country becomes us, and GR is lowered to gr.
    EXPECT_EQ(std::tie(pool[0]->racerName, pool[0]->flag, pool[0]->trophy), std::tuple("Z", "us", 900));
    EXPECT_EQ(std::tie(pool[1]->racerName, pool[1]->flag), std::tuple("TenLetters", "gr"));
    EXPECT_EQ(refillFrom(20), pool);
}

TEST(Leaderboards, AResetAndAPostLeaveTheCoinBoardAtThatTotal)
{
    const auto boards = LeaderBoardController::Instance();
    int failures = 0;
    const Action failed = [&] { ++failures; };
    // Fails because nobody is signed in. The reset below fails after sign-in too, at a point where
    // this player has posted no coins.
    boards->SendDataToCoinLeaderboard(5, {}, failed);
    SignIn();
    boards->ResetPlayerCoinLearderBoard({}, failed);
    RunFrames(1);
    EXPECT_EQ(failures, 2);

    PlayerProfile::SetEarnedCoin(9999);
    boards->SendDataToCoinLeaderboard(700);
    // The 300 are posted from the reset's success callback, so they cannot overtake it. The total
    // ends at 300, not 1000, and also replaces the 9999 stored locally.
    boards->ResetPlayerCoinLearderBoard([&] { boards->SendDataToCoinLeaderboard(300); }, failed);
    boards->SendDataToTrophyLeaderboard(9000);
    RunSeconds(5);
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(PlayerProfile::EarnedCoin(), 300);
    EXPECT_EQ(boards->TopTenTrophyLeaderBoardEntries.at(0)->PlayFabId, PlayFabLoginController::UniqePlayfabId);
    ASSERT_EQ(boards->TopTenCoinLeaderBoardEntries.size(), 10u);
    for (const auto& entry : boards->TopTenCoinLeaderBoardEntries)
        EXPECT_GT(boards->CoinTopTenDictionary.at(entry), 0);
    // The nearest list reaches down to players without coins, whom the top ten leaves out.
    EXPECT_EQ(boards->CoinNearestDictionary.at(boards->NearestCoinLeaderBoardEntris.back()), 0);
}

TEST(Leaderboards, TheStartUpsCoinStepReadsTheBoardsAsItsOutcomeSays)
{
    using Transfer = LeaderBoardController::Transfer;
    struct Case {
        Transfer after;
        bool hasCoins;
        bool postFails;
        bool boardsRead;
    };
    // After an upload the boards are read whatever happens to the coins. After a download they are
    // read only when there were coins on the board and the post went through.
    const Case cases[] = {
        {Transfer::Upload, false, false, true}, {Transfer::Download, false, false, false},
        {Transfer::Upload, true, false, true},  {Transfer::Download, true, false, true},
        {Transfer::Upload, true, true, true},   {Transfer::Download, true, true, false},
    };
    for (const Case& test : cases) {
        const std::string name =
            fmt::format("after {}, coins {}, post fails {}", EnumName(test.after), test.hasCoins, test.postFails);
        Backend::Host({}, [] {
            // Posts to this statistic add up, so without a reset the 250 would land on top of the
            // 700 and give 950.
            return BackendSeed{.summedStatistics = {"CoinLeaderboard"},
                               .players = {{"0123456789Rival", "DE", {{"TrophyLeaderboard", 500}}}}};
        });
        SignIn();
        const auto boards = LeaderBoardController::Instance();
        boards->TopTenTrophyLeaderBoardEntries.clear();
        if (test.hasCoins) {
            boards->SendDataToCoinLeaderboard(700);
            RunFrames(1);
        }
        PlayerProfile::SetEarnedCoin(250);

        int skipped = 0;
        boards->SendEarnedCoinsAfter(test.after, [&] { ++skipped; });
        RunFrames(1);
        // The frame before lets the reset through, so the backend is gone just for the post. That
        // is why the board ends at 0 in this case and not at 700.
        if (test.postFails)
            ServiceHost::SetUp("backend", false);
        RunFrames(1);
        ServiceHost::SetUp("backend", true);
        RunSeconds(0.8f);
        // The callback comes once in every case, about a second after the start and not before.
        EXPECT_EQ(skipped, 0) << name;
        RunSeconds(0.4f);
        EXPECT_EQ(skipped, 1) << name;
        EXPECT_EQ(!boards->TopTenTrophyLeaderBoardEntries.empty(), test.boardsRead) << name;

        // A player without the statistic counts as 0, while a missing answer leaves the optional
        // empty and fails the check.
        std::optional<int> coins;
        Backend::GetPlayerStatistics({"CoinLeaderboard"}, {.succeeded = [&](const auto& values) {
                                         coins = values.empty() ? 0 : values.front().Value;
                                     }});
        RunFrames(1);
        EXPECT_EQ(coins, !test.hasCoins ? 0 : test.postFails ? 0 : 250) << name;
        // Keeps the controller's state from reaching the next case, which hosts a new backend.
        Destroy(boards->GetObject());
        RunFrames(1);
    }
}
