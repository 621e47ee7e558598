/*
 * Checks the rewards that wait between a race and the menu: amounts with their notifications, the
 * end-game record and the daily chest. Values go in through PlayerProfile, or straight into
 * storage when a damaged save is needed, and are read back through PlayerProfile. Tests that look
 * at cloud records log in first. NotifyController's queue and RaceChest's flags are static, so the
 * order of the steps within a test matters.
 */
#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "data/chests/LootData.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ProfileMessages.h"
#include "rewards/chests/RaceChest.h"

#include <climits>

using namespace testing;
using P = PlayerProfile;

TEST(ProfileRewards, WaitingAmountsQueueTheirNotifications)
{
    const auto& queue = NotifyController::messages;
    // Amounts of zero queue nothing. The two races below are not zero and stay silent because of
    // the flag.
    P::SetMemoryCoin(0);
    P::SetMemoryXpOfRegime("r", 0);
    P::SetOfferHalfCoinOfBetAmount(0);
    P::MemoryStartWithNoMessage(2);
    RaceChest::DontSendNotification = true;
    P::SetMemoryCompletedRace(2);
    EXPECT_THAT(queue, IsEmpty());

    RaceChest::DontSendNotification = false;
    // With this flag the race message goes to the front: it is sent last of the three below, yet
    // found at index 0.
    RaceChest::AddFirstMessage = true;
    // A loss is announced as well; the test for "nothing to tell" is zero, not a positive amount.
    P::SetMemoryCoin(-30);
    P::SetMemoryXpOfRegime("r", 15);
    P::SetMemoryCompletedRace(3);
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(dynamic_cast<RaceCompletedMessageEvent&>(*queue[0]).raceCount, 3);
    EXPECT_EQ(dynamic_cast<CoinMessage&>(*queue[1]).coinAmount, -30);
    EXPECT_EQ(dynamic_cast<LevelXpMessage&>(*queue[2]).trophyPair.value, 15);
}

TEST(ProfileRewards, MissionXpJoinsTheStreetRegimes)
{
    // Merging with nothing stored must not create an entry, so the regime still reads as an empty
    // name with 0.
    P::MergeMissionXp();
    EXPECT_THAT(P::GetMemoryXpOfRegime("streetRegime_1"), Pair("", 0));
    Store({{"MissionXp", 40}, {"streetRegime_1_troph_xp_value_gained", 10}});
    // The 40 waiting points join the 10 already there, giving 50. The mission amount then drops to
    // 0, so another merge cannot pay it twice.
    P::MergeMissionXp();
    EXPECT_THAT(P::GetMemoryXpOfRegime("streetRegime_1"), Pair("streetRegime_1", 50));
    EXPECT_EQ(P::MissionXp(), 0);
}

TEST(ProfileRewards, EndGameRewardsAreOneJsonText)
{
    LogIn();
    // The message has to reach the queue without this event firing; the handler turns a firing
    // into a failure.
    NotifyController::OnNotifyAdded.Add([] { ADD_FAILURE() << "the popup must stay asleep"; });
    P::SaveEndGameRewardData({});
    EXPECT_THAT(NotifyController::messages, IsEmpty());

    const EndGameRewardData rewards{.carGainedAmountsPairs = {{"s_1", 4}}};
    P::SaveEndGameRewardData(rewards);
    EXPECT_THAT(NotifyController::messages, SizeIs(1));
    EXPECT_EQ(P::GetEndGameRewardData(), rewards);
    // The record is the type name, an underscore and the JSON. Field order and the fields left at
    // zero are part of the compared text.
    EXPECT_EQ(CloudRecords()["EndGameRewardData"],
              R"(System.String_{"coinAmount":0,"diamondAmount":0,"instantBoosterAmount":0,"noReward":false,)"
              R"("perfectLaunch":0,"starCount":0,"boosterGainedAmountsPairs":[],)"
              R"("carGainedAmountsPairs":[{"key":"s_1","value":4}],"countableBoosterGained":[]})");

    P::RemoveEndGameRewards();
    EXPECT_EQ(P::GetEndGameRewardData(), EndGameRewardData{});
    EXPECT_THAT(CloudRecords(), IsEmpty());
}

TEST(ProfileRewards, UnreadableRewardsPayNothing)
{
    // In turn: broken JSON, a list instead of an object, an object where a number belongs, and a
    // number too big for an int. One bad field discards the whole record, so the 5 coins of the
    // third text are not paid.
    for (const char* text : {"{oops", "[]", R"({"coinAmount":5,"starCount":{}})", R"({"coinAmount":99999999999})"}) {
        Store({{"EndGameRewardData", text}});
        EXPECT_EQ(P::GetEndGameRewardData(), EndGameRewardData{.noReward = true}) << text;
    }
    // A missing field is no damage: it keeps its default, and the two stars still count as a
    // reward.
    Store({{"EndGameRewardData", R"({"starCount":2})"}});
    EXPECT_TRUE(P::HaveReward(P::GetEndGameRewardData()));
}

// One run's races and a race's stars are all that ever wait; a damaged count would grant chest after chest.
TEST(ProfileRewards, WaitingRacesAndStarsStayWithinWhatARunEarns)
{
    // One stored number with the race and star counts it must be read as.
    struct Case {
        int stored;
        int races;
        int stars;
    };
    // A count in range is kept, a negative one becomes 0, and INT_MAX is cut to each kind's own
    // limit: RacesPerChest for races and 12 for stars.
    for (const auto& [stored, races, stars] :
         {Case{3, 3, 3}, Case{-1, 0, 0}, Case{INT_MIN, 0, 0}, Case{INT_MAX, RaceChest::RacesPerChest, 12}}) {
        Store({{"MCompletedRace", stored}, {"MStar", stored}});
        EXPECT_EQ(P::MemoryCompletedRace(), races) << stored;
        EXPECT_EQ(P::MemoryStar(), stars) << stored;
        // Doubled braces are fmt's way to write a literal brace. Unlike an unreadable field, a
        // star count out of range is only limited, and the 5 coins beside it survive.
        Store({{"EndGameRewardData", fmt::format(R"({{"coinAmount":5,"starCount":{}}})", stored)}});
        EXPECT_EQ(P::GetEndGameRewardData().starCount, stars) << stored;
        EXPECT_EQ(P::GetEndGameRewardData().coinAmount, 5) << stored;
    }
}

TEST(ProfileRewards, DailyLootComesBackAndLeavesNoKeys)
{
    LogIn();
    LootData chest{.lootId = "L", .giftCoin = 80, .noDoubleWithAd = true};
    chest.lootCollectableBooster.lootObjects = {{"turbo_1", 2}, {"slick_1", 3}};
    chest.lootCollectableCar.lootObjects = {{"s_1", 4}, {"s_2", 5}};
    P::SaveDailyLootData(chest);
    EXPECT_EQ(CloudRecords()["L_1_DailyLootBoosterCollectedAmount"], "System.Int32_3");
    // Car 0 loses its amount and is left out on reading, but the search goes on and still finds
    // car 1.
    Preferences::DeleteKey("L_0_DailyLootCarCollectedAmount");
    // Keys without a chest id or an index are read as well; their car is added after the indexed
    // ones.
    Store({{"DailyLootCarId", "s_9"}, {"DailyLootCarCollectedAmount", 1}});

    const LootData read = P::GetSaveDailyLootData().value();
    EXPECT_EQ(std::tie(read.lootId, read.giftCoin, read.noDoubleWithAd), std::tuple("L", 80, true));
    EXPECT_EQ(read.lootCollectableBooster.lootObjects, chest.lootCollectableBooster.lootObjects);
    EXPECT_THAT(read.lootCollectableCar.lootObjects, ElementsAre(LootObject{"s_2", 5}, LootObject{"s_9", 1}));

    P::DeleteDailyLoot();
    EXPECT_FALSE(P::GetSaveDailyLootData());
    // Just the flag stays, set to 0. The comparison is exact, so the keys without an index must be
    // gone too.
    EXPECT_EQ(LocalValues(), (StoredValues{{"is_daily_loot_have_player", 0}}));
    EXPECT_THAT(CloudRecords(), IsEmpty());
}
