#include "rewards/watch/WatchAndWinTab.h"

#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/RewardMessages.h"
#include "online/ads/AdvertisementController.h"
#include "race/flow/GameController.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/daily/RewardTabSlot.h"
#include "rewards/timed/WatchAndWinProfile.h"
#include "services/ads/Ads.h"
#include "services/clock/IndependentClock.h"

namespace {

class WatchAndWinTest : public UiFixture {
protected:
    WatchAndWinTest()
    {
        NotifyController::messages.clear();
        Display::SetSize(720, 1280);
        GameController::haveInternet = true;
        // Shows nothing and keeps the callback for the test to call. The result is true when a
        // callback was handed over.
        Ads::SetPresenter([this](bool, std::function<void(bool)> closed) { return bool(closeAd = closed); });
    }

    /// As the claim's notice does, replaying the unlock when it carries a row.
    void Open(const WathcAndWinRewardClaimed* claimed = nullptr)
    {
        // Created inactive, so that the claimed row is in place before the tab first wakes; the
        // lookup must therefore include hidden objects. Activating earlier would start the tab
        // without the row.
        Show(R"(<Object use="Popups/NotifyPopups/WatchAndWinPopup" active="false"/>)");
        tab = screen->GetComponentInChildren<WatchAndWinTab>(Hidden::Include);
        if (claimed) {
            // The row and its flag go together: the flag tells the tab that there is an unlock to
            // replay, and it is cleared when the replay ends.
            tab->claimedDatas = claimed->claimedDatas;
            tab->isFilledClaimedDatas = true;
        }
        tab->GetObject()->SetActive(true);
        RunFrames(1);
    }
    // Index of the first slot whose claim button is active, or -1 when none is, as after the
    // fourth claim.
    int Due() const
    {
        for (size_t k = 0; k < tab->rewardTabSlots.size(); ++k)
            if (tab->rewardTabSlots[k]->claimButton->GetObject()->IsActiveSelf())
                return int(k);
        return -1;
    }
    /// Claims the slot that is due with a watched ad, and hands back the notice that reopens the tab.
    std::shared_ptr<WathcAndWinRewardClaimed> ClaimWithAd()
    {
        EXPECT_TRUE(RunUntil([] { return AdvertisementController::Instance()->IsRewardedVideoAvailable(); }, 10));
        tab->OnPressedClaimCurrent();
        EXPECT_TRUE(RunUntil([this] { return bool(closeAd); }, 2));
        // Empties closeAd before the callback runs. A callback left there would satisfy the wait
        // at the next claim before its own ad had opened.
        std::exchange(closeAd, nullptr)(true);
        RunFrames(2);
        // The message is taken off the list so that the next claim cannot find it again. The cast
        // pointer keeps it alive, and returning at once matters because the loop's list has just
        // changed.
        for (const auto& message : NotifyController::messages)
            if (auto claimed = std::dynamic_pointer_cast<WathcAndWinRewardClaimed>(message))
                return NotifyController::RemoveInfoMessage(message), claimed;
        return nullptr;
    }

    Ref<WatchAndWinTab> tab;
    std::function<void(bool)> closeAd;
};

} // namespace

// Four claims in order, each reopening the tab on the next; the last starts a day's wait, and then a fresh row.
TEST_F(WatchAndWinTest, FourAdsClaimTheRowAndADayLaterItStartsAgain)
{
    const int coins = PlayerProfile::Coin();
    Open();
    for (int slot = 0; slot < 4; ++slot) {
        ASSERT_EQ(Due(), slot);
        const auto claimed = ClaimWithAd();
        ASSERT_TRUE(claimed) << slot;
        EXPECT_FALSE(screen->FindDescendant("WatchAndWinPopup")) << "the claim closes the tab";
        Open(claimed.get());
        // The next pass asks which slot is due, so the replay has to be over first.
        ASSERT_TRUE(RunUntil([this] { return !tab->isFilledClaimedDatas; }, 3)) << "the unlock replay ends";
    }
    // The totals of the whole row: 10000 coins, 20 diamonds and two chests over the four slots.
    EXPECT_EQ(PlayerProfile::Coin(), coins + 10000);
    EXPECT_EQ(PlayerProfile::Diamond(), 20);
    EXPECT_EQ(LootProfile::GetAllLoots().size(), 2u);
    EXPECT_EQ(Due(), -1);
    EXPECT_TRUE(tab->checkHour);
    EXPECT_FALSE(WatchAndWinProfile::IsClaimable());

    IndependentClock::Advance(TimeSpan::FromHours(24));
    RunFrames(2);
    EXPECT_EQ(Due(), 0) << "a fresh row";
    EXPECT_TRUE(WatchAndWinProfile::IsClaimable());
}

TEST_F(WatchAndWinTest, WithoutAnAdNothingChanges)
{
    // Overrides the true set in the constructor, which sets it again for the next test.
    GameController::haveInternet = false;
    Open();
    tab->OnPressedClaimCurrent();
    RunFrames(1);
    EXPECT_TRUE(tab->noAdNotice->IsActiveSelf());
    EXPECT_EQ(Due(), 0);
    EXPECT_TRUE(NotifyController::messages.empty());
    // Asked of the profile as well as the tab, so a slot marked as given without an ad would be
    // noticed even if its button stayed active.
    EXPECT_FALSE(WatchAndWinProfile::GetDailyRewards(true).dailyRewardDatas[0].gived);
}
