/*
 * Checks the views that move waiting stars and coins from the profile's memory counts into its
 * real ones. Each test stores both counts, builds a hidden view from markup and activates it,
 * which starts the transfer. A message attached beforehand is marked completed when the view is
 * done.
 */
#include "rewards/chests/GiftViews.h"

#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "engine/ui/UiFixture.h"
#include "menu/notifications/ProfileMessages.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/chests/StarChest.h"

#include <gmock/gmock.h>

namespace {

class GiftViewsTest : public UiFixture {
protected:
    GiftViewsTest()
    {
        UseSmallBalance();
        Display::SetSize(720, 1280);
    }
};

} // namespace

// Five stars with four already won land at the places 2, 0, 1, 2, 0 of the three-star cycle: two chests, though the
// view has only three stars to fly.
TEST_F(GiftViewsTest, PendingStarsFlyInOneByOneAndCompleteTheirChests)
{
    Store({{"Star", 4}, {"MStar", 5}});
    Show(R"(<Object use="Menu/Chests/LootTab" anchor="center"/><Object use="Menu/Chests/StarGiftView"/>)");
    const auto view = screen->GetComponentInChildren<StarGiftView>(Hidden::Include);
    const auto message = std::make_shared<StarMessage>(5);
    view->MessageEvent = message;

    std::vector<int> shown;
    const auto bar = screen->GetComponentInChildren<StarChest>();
    // Attached before the view is activated, so the first star's change from 4 to 5 is not missed.
    PlayerProfile::OnStarChanged.Add(bar, [&](int stars) { shown.push_back(stars); });
    view->GetObject()->SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return message->completed; }, 15));
    EXPECT_THAT(shown, testing::ElementsAre(5, 6, 7, 8, 9));
    EXPECT_EQ(PlayerProfile::MemoryStar(), 0);
    EXPECT_EQ(LootProfile::GetAllStarLoot().size(), 2u);
    RunSeconds(0.5f);
    EXPECT_FALSE(view->GetObject()->IsActiveSelf());
}

// Stopped half way, the stars not yet counted are still waiting.
TEST_F(GiftViewsTest, AnInterruptedRunKeepsTheRestWaiting)
{
    Store({{"Star", 0}, {"MStar", 3}});
    Show(R"(<Object use="Menu/Chests/LootTab" anchor="center"/><Object use="Menu/Chests/StarGiftView"/>)");
    const auto view = screen->GetComponentInChildren<StarGiftView>(Hidden::Include);
    view->GetObject()->SetActive(true);
    // Stops the run with one star counted and two still to come.
    ASSERT_TRUE(RunUntil([] { return PlayerProfile::Star() == 1; }, 5));
    view->GetObject()->SetActive(false);
    RunSeconds(2);
    // The two seconds give a star caught in flight time to land. Wherever it ends up, the sum must
    // stay 3, so no star is lost or counted twice.
    EXPECT_EQ(PlayerProfile::Star() + PlayerProfile::MemoryStar(), 3);
}

TEST_F(GiftViewsTest, TheCoinViewPaysWhatWaitsAndIsDone)
{
    Store({{"Coin", 100}, {"MCoin", 150}});
    Show(R"(<Object use="Menu/Chests/CoinGiftView"/>)");
    const auto view = screen->GetComponentInChildren<CoinGiftView>(Hidden::Include);
    const auto message = std::make_shared<CoinMessage>(150);
    view->MessageEvent = message;
    view->GetObject()->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(message->completed);
    // 100 + 150 = 250, paid within a single frame and not counted up over time.
    EXPECT_EQ(PlayerProfile::Coin(), 250);
    EXPECT_EQ(PlayerProfile::MemoryCoin(), 0);
    EXPECT_FALSE(view->GetObject()->IsActiveSelf());

    // The waiting count is 0 by now, so a second showing has nothing to add.
    view->GetObject()->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(PlayerProfile::Coin(), 250) << "coins already folded into the race's pay are not paid again";
}
