/*
 * Drives the daily reward popup against a clock moved by hand, and checks the widgets as well as
 * the stored profile. The fixture opens the popup, calls a day's claim handler and reads back
 * which days are stored as given. After each jump of the clock a frame or two must run before the
 * tab is read again. One test leaves the popup out and checks the packed text of a cycle and where
 * a save puts it.
 */
#include "rewards/daily/DailyRewardTab.h"

#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/rewards/DailyRewardPresets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "menu/notifications/NotifyController.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/daily/DailyRewardProfile.h"
#include "rewards/daily/RewardTabSlot.h"
#include "services/clock/IndependentClock.h"

#include <gmock/gmock.h>

namespace {

class DailyRewardsTest : public UiFixture {
protected:
    DailyRewardsTest()
    {
        UseSmallBalance();
        // The list is static, so messages queued by an earlier test in the same process would
        // still be in it.
        NotifyController::messages.clear();
        Display::SetSize(720, 1280);
    }

    // An open popup is destroyed first, so a test may call this more than once. The closing frame
    // runs before any slot is read.
    void Open()
    {
        if (screen)
            Destroy(screen);
        Show(R"(<Object use="Popups/DailyRewardsPopup"/>)");
        tab = screen->GetComponentInChildren<DailyRewardTab>();
        RunFrames(1);
    }
    // Days count from 0 here: day 1 of the cycle is Claimable(0). The button's own active flag is
    // the answer.
    bool Claimable(int day) const { return tab->rewardTabSlots[size_t(day)]->claimButton->GetObject()->IsActiveSelf(); }
    // Calls the handler directly instead of tapping, so it runs even while the button is hidden. A
    // test can therefore check that the handler itself turns down a day already claimed or not yet
    // due.
    void Claim(int day)
    {
        tab->rewardTabSlots[size_t(day)]->OnPressedClaimButton();
        RunFrames(1);
    }
    // Reads the stored cycle, not the tab, with one flag per day in order.
    static std::vector<bool> Given()
    {
        std::vector<bool> given;
        for (const DailyRewardData& day : DailyRewardProfile::GetDailyRewardDatas().dailyRewardDatas)
            given.push_back(day.gived);
        return given;
    }

    Ref<DailyRewardTab> tab;
};

} // namespace

// Day 1 at the first opening, each later day a day after the claim before it, however late that was.
TEST_F(DailyRewardsTest, ADayOpensADayAfterTheClaimBeforeIt)
{
    EXPECT_FALSE(DailyRewardProfile::IsClaimable()) << "no cycle has started";
    EXPECT_TRUE(DailyRewardProfile::IsFirstDayWaiting());
    const int coins = PlayerProfile::Coin();
    Open();
    EXPECT_TRUE(Claimable(0));
    EXPECT_TRUE(DailyRewardProfile::IsClaimable());
    Claim(0);
    Claim(0);
    EXPECT_EQ(PlayerProfile::Coin(), coins + 500) << "one day pays once";
    EXPECT_FALSE(Claimable(1));
    RunFrames(1);
    // The wait is 24 hours from the claim. The frames run since then have used up part of the
    // first second, so the label has already dropped to 23:59:59.
    EXPECT_EQ(tab->rewardTabSlots[1]->rewardTypeText->Text(), "23H:59M:59S");
    tab->rewardTabSlots[1]->OnPressedClaimButton();
    EXPECT_EQ(PlayerProfile::Diamond(), 0) << "not before its time";

    IndependentClock::Advance(TimeSpan::FromDays(3));
    RunFrames(2);
    EXPECT_TRUE(Claimable(1));
    Claim(1);
    EXPECT_EQ(PlayerProfile::Diamond(), 2);
    // 23 hours and then 1 more make the 24 hours from the second claim. If day 3 were timed from
    // the start of the cycle, it would be open by now, more than three days in.
    IndependentClock::Advance(TimeSpan::FromHours(23));
    RunFrames(2);
    EXPECT_FALSE(Claimable(2));
    IndependentClock::Advance(TimeSpan::FromHours(1));
    RunFrames(2);
    EXPECT_TRUE(Claimable(2));
    const std::vector<bool> given = Given();
    EXPECT_THAT(std::vector<bool>(given.begin(), given.begin() + 3), testing::ElementsAre(true, true, false));
}

// The cycle's countdown, and what is lost when it runs out.
TEST_F(DailyRewardsTest, After28DaysTheUnclaimedDaysAreLostAndACycleStarts)
{
    Open();
    Claim(0);
    // Half a second short of each reading, for the frames that pass.
    IndependentClock::Advance(TimeSpan::FromDays(25) + TimeSpan::FromHours(19) - TimeSpan::FromSeconds(0.5));
    RunFrames(1);
    EXPECT_EQ(tab->reaminingText->Text(), "2D 5H");
    // The first jump left 28 days less 25 days 19 hours, which is 2 days 5 hours. This one takes
    // off all of that but 59 minutes 7 seconds. The half second held back above still covers the
    // frames, so neither reading slips to the next lower value.
    IndependentClock::Advance(TimeSpan::FromDays(2) + TimeSpan::FromHours(5) - TimeSpan::FromSeconds(59 * 60 + 7));
    RunFrames(1);
    EXPECT_EQ(tab->reaminingText->Text(), "59M 7S");

    // An hour runs past the end by 53 seconds. The new cycle then has slightly less than 28 days
    // to go, which reads as 27D 23H, and the flag of day 1, set by the claim above, is cleared in
    // the stored data too.
    IndependentClock::Advance(TimeSpan::FromHours(1));
    RunFrames(2);
    EXPECT_TRUE(Claimable(0)) << "day 1 again";
    EXPECT_EQ(tab->reaminingText->Text(), "27D 23H");
    EXPECT_FALSE(Given()[0]);
}

// A day of several chest kinds pays its first kind, at level 1, with no ad offers.
TEST_F(DailyRewardsTest, ADayPaysItsFirstKindOfChest)
{
    DailyRewardData chests;
    chests.chests = {{ChestType::Gold, 2}, {ChestType::Silver, 1}};
    GameData::GetDailyRewardPreset()->DailyRewardDataRemote =
        DailyRewardDatas{.dailyRewardDatas = {chests, {.coin = 5}}};
    Open();
    Claim(0);
    const std::vector<LootData> queued = LootProfile::GetAllLoots();
    // Two and not three: both gold chests of the first pair are queued, and the silver one is left
    // out.
    ASSERT_EQ(queued.size(), 2u);
    for (const LootData& chest : queued) {
        EXPECT_EQ(chest.ChestType, ChestType::Gold);
        EXPECT_EQ(chest.rewardType, "DAILY");
        EXPECT_TRUE(chest.noDoubleWithAd && chest.noCardAd);
    }
}

// The end time comes first, then each day's given flag as 1 or 0 and its start time. A field is
// written as name, plus sign, type, underscore and value, with the day's index in front of the
// name and question marks between fields. A day left at its defaults gets a dash for its start
// time.
TEST_F(DailyRewardsTest, TheCycleTravelsAsOnePackedRecord)
{
    DailyRewardDatas set{.startingTimeDailyRewards = "2030-01-29 12:00:00"};
    set.dailyRewardDatas = {{.gived = true, .startTime = "2030-01-01 12:00:00"}, {}};
    EXPECT_EQ(DailyRewardProfile::GetZippedDatas(set),
              "DailyRewardEndofTime+System.String_2030-01-29 12:00:00?0DailyRewardGiven+System.Int32_1?"
              "0DailyRewardSlotStartTime+System.String_2030-01-01 12:00:00?1DailyRewardGiven+System.Int32_0?"
              "1DailyRewardSlotStartTime+System.String_-");

    LogIn();
    DailyRewardProfile::SaveDailyRewardData(set);
    EXPECT_FALSE(CloudRecords().contains("*DR")) << "only a whole cycle is sent";
    // The two days saved so far are short of CycleDays. Resizing appends default days and keeps
    // the first one, whose flag is checked in the local values below.
    set.dailyRewardDatas.resize(DailyRewardProfile::CycleDays);
    DailyRewardProfile::SaveDailyRewardData(set);
    EXPECT_EQ(CloudRecords()["*DR"], DailyRewardProfile::GetZippedDatas(set));
    // The packed key belongs to the cloud records alone. The device keeps the flag as an int under
    // its own field name.
    EXPECT_EQ(LocalValues().count("*DR"), 0u);
    EXPECT_EQ(std::get<int>(LocalValues()["0DailyRewardGiven"]), 1);
}

// The day due stands in the middle of the row, except near its ends: day 1 starts at the left edge, day 28 ends at the
// right one, and the arrows page from there.
TEST_F(DailyRewardsTest, TheRowKeepsItsEndsAtTheEdges)
{
    Open();
    RunSeconds(1);
    const Rect strip = UiQuery::ScreenRect(*Named("DailyDays")).value();
    // Measures afresh at each call, because the row moves between the checks.
    const auto rectOf = [this](std::string_view day) { return UiQuery::ScreenRect(*Named(day)).value(); };
    EXPECT_NEAR(rectOf("Day1").min.x, strip.min.x, 0.5f);
    tab->OnPressedNextPage();
    RunSeconds(1);
    EXPECT_LT(rectOf("Day1").min.x, strip.min.x - 1) << "a page moves the row";
    // More presses than the row has days, so the row has to stop at its end instead of running on
    // past day 28.
    for (int page = 0; page < 30; ++page)
        tab->OnPressedNextPage();
    RunSeconds(1);
    EXPECT_NEAR(rectOf("Day28").max.x, strip.max.x, 0.5f);
}
