/*
 * Drives PlayerProfile's league side and checks what it leaves in storage, in the message queue
 * and in the loot slots. The fixture sets up the small balance before each test body, so the
 * league, car and booster ids used here are looked up in that data. State is shared through static
 * classes: a win saved on the profile shows up in Leagues and NotifyController, and a star shows
 * up in LootProfile. The later tests damage stored keys between a save and a read to pin how the
 * reader recovers.
 */
#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "devtools/RaceTestSetupData.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ProfileMessages.h"
#include "online/leaderboards/LeaderboardRacerInfo.h"
#include "race/setup/Racer.h"
#include "rewards/chests/LootProfile.h"

#include <climits>

using namespace testing;
using P = PlayerProfile;

namespace {

struct ProfileLeaguesTest : Test {
    ProfileLeaguesTest() { UseSmallBalance(); }

    // Car level 2, 70 trophies and booster level 4 are the figures the stored values below are
    // compared with, so a change here has to be made there too.
    static std::shared_ptr<Racer> Opponent(const char* carId, const std::vector<const char*>& boosterIds)
    {
        auto racer = std::make_shared<Racer>();
        racer->racerCar = {.racerCarId = carId, .carLevel = 2};
        racer->leaderboardRacerInfo = std::make_shared<LeaderboardRacerInfo>("Mia", "tr", 70);
        for (const char* id : boosterIds)
            racer->AbilityDatas.emplace_back(id).boosterLevel = 4;
        return racer;
    }
};

} // namespace

TEST_F(ProfileLeaguesTest, EveryThirdStarEarnsAChestOfTheLastLeague)
{
    // Collects the star counts the event reports, so both the number of firings and their moments
    // are checked.
    std::vector<int> completed;
    P::OnStarCompleted.Add([&](int stars) { completed.push_back(stars); });
    for (int star = 1; star <= 10; ++star) {
        // The league changes between the second and third chest. The chest of star 6 still holds
        // 100 coins, while that of star 9 holds 200 and carries the name "Two".
        if (star == 7)
            Leagues::SaveLastCompletedLeague("l2");
        // Ten calls with 99 end at ten stars: a call adds one star, whatever number it is given.
        P::SetStar(99);
    }
    EXPECT_EQ(P::Star(), 10);
    EXPECT_THAT(completed, ElementsAre(3, 6, 9));

    const auto slots = LootProfile::GetAllStarLoot();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].lootData.ChestType, ChestType::TutorialChest);
    EXPECT_EQ(slots[1].lootData.giftCoin, 100);
    EXPECT_EQ(slots[2].lootData.giftCoin, 200);
    EXPECT_EQ(slots[2].leagueName, "Two");
}

TEST_F(ProfileLeaguesTest, WinsAdvanceTheTargetAndInviteBossesInOrder)
{
    const auto leagues = GameData::GetLeagues()->LeagueDatas;
    // Empties the queue before saving the win, so a message found afterwards belongs to this win.
    // The cast to a reference throws if the first message is of another type, which fails the test
    // instead of reading a wrong object.
    const auto win = [&](int index) {
        NotifyController::messages.clear();
        P::SaveLeagueWinned(*leagues[index]);
        const auto& queue = NotifyController::messages;
        return queue.empty() ? "" : dynamic_cast<BossRaceInviteMessageEvent&>(*queue[0]).targetLeague->leagueId;
    };
    // Winning the league at index 3 first brings no invitation and does not carry the target
    // there; it still ends at 2.
    EXPECT_EQ(win(3), "");
    EXPECT_EQ(win(0), "");
    EXPECT_EQ(win(0), "b1");
    EXPECT_EQ(Leagues::GetLastOpenedBossLeagueId(), "b1");
    EXPECT_EQ(win(1), "");
    P::SaveCompletedBossLeagues("b1");
    EXPECT_EQ(win(1), "b2");
    EXPECT_EQ(win(2), "");
    EXPECT_EQ(P::GetTargetLeagueIndex(), 2);
    EXPECT_EQ(Leagues::GetLastOpenedBossLeagueId(), "b2");
}

TEST_F(ProfileLeaguesTest, KeptOpponentsAreReplacedWhole)
{
    P::SetOpponentFromLeftedBet("r", "One",
                                {Opponent("a", {"zap", "zap"}), Opponent("a", {}), Opponent("boss", {"zap"})});
    // Tears a hole in the middle of the three kept opponents. A clean-up that stopped at the first
    // missing index would leave the keys of opponent 2 behind.
    Preferences::DeleteKey("rOne_opponent_lefted_from_bet_selected_1");
    P::SetOpponentFromLeftedBet("r", "One", {Opponent("boss", {"zap"})});
    // The whole store is compared, so one key left from the earlier, longer list fails the test.
    // No car profile was set on the racer, and it is kept as "UnknownType".
    EXPECT_EQ(LocalValues(), (StoredValues{{"rOne_opponent_lefted_from_bet_selected_0", "boss"},
                                           {"rOne_lefted_opponent_car_level_0", 2},
                                           {"rOne_lefted_opend_car_profile_0", "UnknownType"},
                                           {"rOne_OpponentName_0", "Mia"},
                                           {"rOne_OpponentFlagName_0", "tr"},
                                           {"rOne_OpponentTrophy_0", 70},
                                           {"rOne_lefted_booster_0_0", "zap"},
                                           {"rOne_lefted_opponent_car_booster_level_0_0", 4}}));
}

TEST_F(ProfileLeaguesTest, KeptOpponentsComeBackWithoutWhatIsUnknown)
{
    // Five boosters go in for the first racer and three come back. The racer whose car is "gone"
    // is dropped, so the one stored at index 2 is read back at index 1.
    P::SetOpponentFromLeftedBet(
        "r", "One", {Opponent("a", {"gone", "zap", "zap", "zap", "zap"}), Opponent("gone", {}), Opponent("boss", {})});
    // Each damage has its own outcome: without the profile key the racer has no leaderboard info,
    // without a trophy count it gets 50, and a level of INT_MIN is raised to 1.
    Preferences::DeleteKey("rOne_lefted_opend_car_profile_2");
    Preferences::DeleteKey("rOne_OpponentTrophy_0");
    Store({{"rOne_lefted_opponent_car_level_2", INT_MIN}});

    const auto racers = P::GetOpponentFromLeftedBet("r", "One");
    ASSERT_EQ(racers.size(), 2u);
    EXPECT_THAT(racers[0]->AbilityDatas, AllOf(SizeIs(3), Each(testing::Field(&PlayerBoosterData::boosterLevel, 4))));
    EXPECT_EQ(racers[0]->leaderboardRacerInfo->racerName, "Mia");
    EXPECT_EQ(racers[0]->leaderboardRacerInfo->trophy, 50);
    EXPECT_EQ(racers[1]->racerCar.racerCarId, "boss");
    EXPECT_EQ(racers[1]->racerCar.carLevel, 1);
    EXPECT_FALSE(racers[1]->leaderboardRacerInfo);
}

TEST_F(ProfileLeaguesTest, TestRaceSurvivesAnAbsurdRacerCount)
{
    EXPECT_FALSE(P::GetRaceSetupData());
    const RaceTestSetupData setup{"Street", "Docks", 3, 2, {"a", "boss"}, {true, false}, {2, 1}};
    P::RaceSetupDataAdd(setup);
    // The key is part of the stored form, spelling included; 2 is the first entry of the setup's
    // last list.
    EXPECT_EQ(Preferences::GetInt("TESTPOLLPOSITON0"), 2);
    // The setup has two racers while the count now claims INT_MAX. The read has to end soon and
    // still give exactly those two.
    Store({{"TESTRACERCOUNT", INT_MAX}});
    EXPECT_EQ(P::GetRaceSetupData(), setup);
}
