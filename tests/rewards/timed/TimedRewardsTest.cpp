/*
 * Checks three timed rewards, namely hourly coins, daily chests and the watch-and-win row, through
 * their profiles with no popup open. Each profile keeps a set of slots with an end time, and the
 * clock is moved by hand to reach those ends. RewardController renews a set that is over, and
 * StartController runs one briefly and counts how often a chosen event was raised. When logged in,
 * a save also sends the set as one packed record.
 */
#include "rewards/timed/TimedRewards.h"

#include "core/ProfileFixture.h"
#include "engine/scene/Object.h"
#include "rewards/timed/WatchAndWinProfile.h"
#include "services/clock/IndependentClock.h"

#include <gmock/gmock.h>

namespace {

bool Stored(const std::string& key)
{
    return LocalValues().contains(key);
}

/// The controller checks once, at the end of its first frame; the times its event was raised.
int StartController(Event<> RewardController::*watched)
{
    int raised = 0;
    const Ref<Object> host = Object::Create("Rewards");
    // The event is picked by a pointer to member, so one helper serves several events. The
    // listener must be added before the first frame runs, since the only check happens at the end
    // of that frame.
    const Ref<RewardController> controller = host->AddComponent<RewardController>();
    ((*controller).*watched).Add(&*controller, [&raised] { ++raised; });
    RunFrames(3);
    // A later call needs a new controller, because each one checks only once. The listener also
    // holds a reference to the local counter, so the controller has to go before this function
    // returns.
    Destroy(host);
    RunFrames(1);
    return raised;
}

} // namespace

TEST(TimedRewards, AFreshInstallWaitsAnHourForCoinsButOpensTheFirstChestAtOnce)
{
    // The reset time is in storage after this first question, and the hour runs from there: closed
    // at 59 minutes, open at exactly 60.
    EXPECT_FALSE(DailyFreeCoinProfile::IsClaimable());
    EXPECT_TRUE(Stored("ResetTimeHourlyCoin"));
    IndependentClock::Advance(TimeSpan::FromMinutes(59));
    EXPECT_FALSE(DailyFreeCoinProfile::IsClaimable());
    IndependentClock::Advance(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(DailyFreeCoinProfile::IsClaimable());

    // With false the end time, the start of the next day, is worked out and returned but not
    // stored. With true, further down, the slots are made and saved as well, which the start time
    // of the third chest shows.
    const DailyRewardDatas peek = DailyLootProfile::GetDailyRewardDatas(false);
    EXPECT_FALSE(Stored("DailyLootRewardEndTime")) << "a look without the slots writes nothing";
    EXPECT_EQ(peek.startingTimeDailyRewards, KestrunDate::GetStartOfThisDay().AddDays(1).ToString());
    DailyLootProfile::GetDailyRewardDatas(true);
    IndependentClock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(DailyLootProfile::IsClaimable());
    EXPECT_TRUE(Stored("2DailyLootStartTime"));
}

// All three records have the same shape: the end time, then the slots in order with the index in
// front of each name. Chests carry a claimed flag and a start time per slot. Coins and the
// watch-and-win row carry the flag alone.
TEST(TimedRewards, EachSetTravelsAsOnePackedRecord)
{
    DailyRewardDatas coins{.startingTimeDailyRewards = "2030-01-01 13:00:00"};
    coins.dailyRewardDatas.resize(4);
    coins.dailyRewardDatas[1].gived = true;
    EXPECT_EQ(DailyFreeCoinProfile::GetZippedLootDatas(coins),
              "ResetTimeHourlyCoin+System.String_2030-01-01 13:00:00?0IsClaimedDailyFreeCoin+System.Int32_0?"
              "1IsClaimedDailyFreeCoin+System.Int32_1?2IsClaimedDailyFreeCoin+System.Int32_0?"
              "3IsClaimedDailyFreeCoin+System.Int32_0");

    DailyRewardDatas chests{.startingTimeDailyRewards = "2030-01-02 00:00:00"};
    // The starts are eight hours apart, at 12:00, 20:00 and 04:00. The last lies beyond the set's
    // end at midnight; packing writes the times as they are and does not compare them.
    chests.dailyRewardDatas = {{.gived = true, .startTime = "2030-01-01 12:00:00"},
                               {.startTime = "2030-01-01 20:00:00"},
                               {.startTime = "2030-01-02 04:00:00"}};
    EXPECT_EQ(DailyLootProfile::GetZippedLootDatas(chests),
              "DailyLootRewardEndTime+System.String_2030-01-02 00:00:00?0IsDailyRewardLootClaimed+System.Int32_1?"
              "0DailyLootStartTime+System.String_2030-01-01 12:00:00?1IsDailyRewardLootClaimed+System.Int32_0?"
              "1DailyLootStartTime+System.String_2030-01-01 20:00:00?2IsDailyRewardLootClaimed+System.Int32_0?"
              "2DailyLootStartTime+System.String_2030-01-02 04:00:00");

    WatchAndWinDatas row{.endOfTimeWatchAndWin = "2030-01-02 15:00:00"};
    row.dailyRewardDatas.resize(4);
    row.dailyRewardDatas[0].gived = true;
    EXPECT_EQ(WatchAndWinProfile::GetZippedDatas(row),
              "EndTimeWatchAndWinRewards+System.String_2030-01-02 15:00:00?0GivenTimeWatchAndWinReward+System.Int32_1?"
              "1GivenTimeWatchAndWinReward+System.Int32_0?2GivenTimeWatchAndWinReward+System.Int32_0?"
              "3GivenTimeWatchAndWinReward+System.Int32_0");

    LogIn();
    DailyFreeCoinProfile::SaveDailyFreeCoinReward(coins);
    DailyLootProfile::SaveDailyLootRewardDatas(chests);
    WatchAndWinProfile::SaveDailyRewards(row);
    // Taken once, after all three saves. A record that was not sent makes at() throw, which fails
    // the test.
    const auto cloud = CloudRecords();
    EXPECT_EQ(cloud.at("*DC"), DailyFreeCoinProfile::GetZippedLootDatas(coins));
    EXPECT_EQ(cloud.at("*DL"), DailyLootProfile::GetZippedLootDatas(chests));
    EXPECT_EQ(cloud.at("*WW"), WatchAndWinProfile::GetZippedDatas(row));
    for (const char* packed : {"*DC", "*DL", "*WW"})
        EXPECT_FALSE(Stored(packed)) << packed;
}

TEST(TimedRewards, TheControllerRenewsOnlyWhatIsOver)
{
    const DailyRewardDatas day = DailyLootProfile::GetDailyRewardDatas(true);
    EXPECT_EQ(StartController(&RewardController::OnDailyFreeLootRewardUpdated), 0) << "before the day's end";
    // The set ends at the next midnight, at most 24 hours away, so a full day reaches the end
    // whatever the hour at which the set was made.
    IndependentClock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(StartController(&RewardController::OnDailyFreeLootRewardUpdated), 1);
    const DailyRewardDatas fresh = DailyLootProfile::GetDailyRewardDatas(true);
    EXPECT_NE(fresh.startingTimeDailyRewards, day.startingTimeDailyRewards);
    EXPECT_TRUE(std::ranges::none_of(fresh.dailyRewardDatas, &DailyRewardData::gived));

    // A watch-and-win row with a slot left never expires; a claimed one waits for its end.
    WatchAndWinDatas row = WatchAndWinProfile::GetDailyRewards(true);
    // The end is put three days in the past, so the slots still unclaimed are all that keeps this
    // row from being renewed.
    row.endOfTimeWatchAndWin = IndependentClock::Now().AddDays(-3).ToString();
    row.dailyRewardDatas[0].gived = row.dailyRewardDatas[1].gived = true;
    WatchAndWinProfile::SaveDailyRewards(row);
    EXPECT_EQ(StartController(&RewardController::OnWatchAndWinRewardsUpdated), 0);
    // Read back from the profile: a renewed row would have this flag cleared.
    EXPECT_EQ(WatchAndWinProfile::GetDailyRewards(true).dailyRewardDatas[1].gived, true);
    for (DailyRewardData& slot : row.dailyRewardDatas)
        slot.gived = true;
    WatchAndWinProfile::SaveDailyRewards(row);
    // The end has long passed and the slots are all claimed, yet the row is not claimable until a
    // controller has run and replaced it.
    EXPECT_FALSE(WatchAndWinProfile::IsClaimable());
    EXPECT_EQ(StartController(&RewardController::OnWatchAndWinRewardsUpdated), 1);
    EXPECT_TRUE(WatchAndWinProfile::IsClaimable());
}

TEST(TimedRewards, OnlyAChangedClaimIsAnnounced)
{
    int changes = 0;
    WatchAndWinProfile::ClaimedStateChanged.Add([&changes] { ++changes; });
    WatchAndWinDatas row = WatchAndWinProfile::GetDailyRewards(true);
    EXPECT_EQ(changes, 0) << "the first save of a new row";
    row.dailyRewardDatas[2].gived = true;
    WatchAndWinProfile::SaveDailyRewards(row);
    EXPECT_EQ(changes, 1);
    // Saves the same row again. The event depends on a change in the claimed flags, not on the
    // number of saves.
    WatchAndWinProfile::SaveDailyRewards(row);
    EXPECT_EQ(changes, 1);
}
