/*
 * Claims the four slots of the daily row through the reminder popup, then claims two of them again
 * with an outdated copy of the row. Each claim should show once wherever it leaves a mark: the
 * purse, the chests, the analytics events, the notification messages and the stored row. All of
 * these are reached through static calls, so the amounts held beforehand are noted first and the
 * checks look at the difference.
 */
#include "online/ads/WatchAndWinReminderPopup.h"

#include "core/profile/PlayerProfile.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/RewardMessages.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/timed/WatchAndWinProfile.h"
#include "services/analytics/Analytics.h"
#include "services/clock/IndependentClock.h"
#include "support/Harness.h"

// The default row pays 10000 coins, a Bronze chest, a Silver chest and 20 diamonds.
TEST(WatchAndWinReminderPopup, ItsGrantPaysEachSlotOnceAndTheLastStartsTheDaysWait)
{
    const Ref<Object> holder = Object::Create("Reminder");
    // Switched off before the popup is added, so the popup is never on an active object. The test
    // needs just its GiveRewardData.
    holder->SetActive(false);
    const Ref<WatchAndWinReminderPopup> reminder = holder->AddComponent<WatchAndWinReminderPopup>();
    std::vector<std::string> sent;
    Analytics::OnRecorded.Add(holder, [&](const AnalyticsEvent& event) {
        // Other kinds of event are left out. An event without a value would show as -1.
        if (event.kind == "resource")
            sent.push_back(fmt::format("{}={}", event.name, event.value.value_or(-1)));
    });
    // The message list is shared and may hold earlier messages, which would upset the count of
    // claims.
    NotifyController::messages.clear();
    const int coins = PlayerProfile::Coin();
    const int diamonds = PlayerProfile::Diamond();
    const WatchAndWinDatas unclaimed = WatchAndWinProfile::GetDailyRewards(true);
    ASSERT_EQ(unclaimed.dailyRewardDatas.size(), 4u);

    // The row is read again for each slot, so every claim starts from what the one before it
    // stored.
    for (size_t slot = 0; slot < 4; ++slot)
        reminder->GiveRewardData(slot, WatchAndWinProfile::GetDailyRewards(true));
    // A row read before the claims still holds the slots as open; the store does not.
    reminder->GiveRewardData(0, unclaimed);
    reminder->GiveRewardData(3, unclaimed);

    // The repeated claims of slots 0 and 3 add nothing: 10000 coins rather than 20000, and 20
    // diamonds rather than 40.
    EXPECT_EQ(PlayerProfile::Coin(), coins + 10000);
    EXPECT_EQ(PlayerProfile::Diamond(), diamonds + 20);
    const auto chests = LootProfile::GetAllLoots();
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(chests[0].ChestType, ChestType::Bronze);
    EXPECT_EQ(chests[1].ChestType, ChestType::Silver);
    EXPECT_EQ(chests[0].rewardType, "WATCH & WIN");
    // The coins and the diamonds send a resource event each; the two chests send none.
    EXPECT_EQ(sent, (std::vector<std::string>{"Source:Coin:Reward:Watch And Win Coin=10000",
                                              "Source:Diamond:Reward:Watch And Win Diamond=20"}));
    const auto claims = std::ranges::count_if(NotifyController::messages, [](const auto& message) {
        return bool(std::dynamic_pointer_cast<WathcAndWinRewardClaimed>(message));
    });
    // Six calls were made, but the two repeats post no message.
    EXPECT_EQ(claims, 4);

    const WatchAndWinDatas row = WatchAndWinProfile::GetDailyRewards(true);
    EXPECT_TRUE(std::ranges::all_of(row.dailyRewardDatas, &DailyRewardData::gived));
    const auto end = DateTime::TryParse(row.endOfTimeWatchAndWin);
    ASSERT_TRUE(end);
    // The last claim sets the end of the wait a day ahead. The tolerance of 0.01 hours is 36
    // seconds.
    EXPECT_NEAR((*end - IndependentClock::Now()).TotalHours(), 24, 0.01);
    EXPECT_FALSE(WatchAndWinProfile::IsClaimable());
}
