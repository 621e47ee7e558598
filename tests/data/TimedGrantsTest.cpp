/*
 * Checks booster time that is granted by the minute, the stored text behind it and the daily loot
 * slots, all measured against IndependentClock. Expected times are compared as exact text, so the
 * clock has to print the same time when a grant is made and when InMinutes is called. Time passes
 * in these tests by moving the clock with Advance.
 */
#include "support/Harness.h"

#include "data/GameData.h"
#include "data/boosters/BoosterTimers.h"
#include "data/rewards/DailyRewardPresets.h"
#include "engine/storage/Preferences.h"
#include "services/clock/IndependentClock.h"

namespace {

std::string InMinutes(int minutes)
{
    return IndependentClock::Now().AddMinutes(minutes).ToString();
}

} // namespace

TEST(TimedGrants, MinutesAddToARunningGrantAndRestartAnEndedOne)
{
    InsantPerfectTimingProfile::AddMinuteToPerfect(10);
    InsantPerfectTimingProfile::AddMinuteToPerfect(60);
    CountableBoosterTimingProfile::AddMinuteToCurrentTime("missile_01", 10);
    CountableBoosterTimingProfile::AddMinuteToCurrentTime("turbo_1", 10);
    BoosterTimeProfile::UpdateBoosterTime("beam_01", IndependentClock::Now().AddMinutes(30));
    // The second grant extends the first, 10 + 60 = 70 minutes, instead of counting 60 from now.
    EXPECT_EQ(Preferences::GetString("InstantPerfectTiming"),
              R"({"instantTime":"","perfectTime":")" + InMinutes(70) + R"("})");
    EXPECT_TRUE(InsantPerfectTimingProfile::IsPerfectHaveTime());
    EXPECT_FALSE(InsantPerfectTimingProfile::IsInstantHaveTime());
    EXPECT_TRUE(CountableBoosterTimingProfile::IsBoosterHaveTime("missile_01"));
    EXPECT_FALSE(CountableBoosterTimingProfile::IsBoosterHaveTime("turbo_1")) << "it is not countable";
    EXPECT_TRUE(BoosterTimeProfile::IsBoosterLimitless("beam_01"));

    // A day later the 10 minutes for missile_01 are long over, so the 60 added next count from the
    // new time and not from the old end.
    IndependentClock::Advance(TimeSpan::FromDays(1));
    EXPECT_FALSE(InsantPerfectTimingProfile::IsPerfectHaveTime());
    CountableBoosterTimingProfile::AddMinuteToCurrentTime("missile_01", 60);
    EXPECT_EQ(CountableBoosterTimingProfile::GetTimeOfBooster("missile_01"), InMinutes(60));
}

TEST(TimedGrants, DamagedStoresAreRebuilt)
{
    // In turn: no JSON at all, an object cut short, a JSON null, and a well-formed list whose time
    // cannot be read.
    for (const char* stored : {"-", "{", "null", R"([{"key":"shield_01","value":"soon"}])"}) {
        Preferences::SetString("BoostersTime", stored);
        Preferences::SetString("InstantPerfectTiming", stored);
        // These two queries come before the store is inspected, because the rebuilt text is
        // expected to be there once they have run.
        EXPECT_FALSE(CountableBoosterTimingProfile::IsBoosterHaveTime("shield_01"));
        EXPECT_FALSE(InsantPerfectTimingProfile::IsInstantHaveTime());
        // None of the stored texts mentions beam_01, so finding it proves that the list was filled
        // anew and not just patched.
        EXPECT_NE(Preferences::GetString("BoostersTime").find(R"({"key":"beam_01","value":""})"), std::string::npos);
        EXPECT_EQ(CountableBoosterTimingProfile::GetTimingOfBooster().size(), 6u);
        EXPECT_EQ(Preferences::GetString("InstantPerfectTiming"), R"({"instantTime":"","perfectTime":""})");
    }
}

TEST(TimedGrants, ARemoteSetKeepsItsSlotsButNotItsTimes)
{
    const std::string midnight = IndependentClock::Now().Date().AddDays(1).ToString();
    EXPECT_EQ(GameData::GetDailyFreeLootData().dailyRewardDatas.size(), 3u);
    EXPECT_EQ(GameData::GetDefaultWatchAndWinDatas().endOfTimeWatchAndWin, midnight);

    const DailyRewardData old{7, {}, 0, "2001-01-01 00:00:00", false, "2001-01-01 00:00:00"};
    // Five slots replace the three checked above, all carrying times from 2001, so any remote time
    // that leaks through is easy to spot.
    GameData::GetDailyRewardPreset()->ShopFreeLootDatasRemote = {old.startTime, std::vector(5, old)};
    const DailyRewardDatas chests = GameData::GetDailyFreeLootData();
    EXPECT_EQ(chests.startingTimeDailyRewards, midnight);
    ASSERT_EQ(chests.dailyRewardDatas.size(), 5u);
    EXPECT_EQ(chests.dailyRewardDatas[4].coin, 7);
    // The last slot keeps its 7 coins but is due 32 hours, or 1920 minutes, from now.
    EXPECT_EQ(chests.dailyRewardDatas[4].startTime, InMinutes(32 * 60));
    EXPECT_EQ(chests.dailyRewardDatas[4].openedTime, "-");
}
