/*
 * Checks how races finished since the last menu visit are added to the total one by one, and how
 * reaching ten interrupts the count with a chest. The fixture sets the stored total and the
 * waiting races, then opens the popup and records each new total through the profile's change
 * event. Simulated time is advanced in steps that fall between two counts, so both order and pace
 * are tested.
 */
#include "core/profile/PlayerProfile.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ProfileMessages.h"
#include "menu/payout/RaceCompletedMessageEventPopup.h"
#include "rewards/chests/LootOpenedMessage.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/chests/RaceChest.h"

#include <climits>

namespace {

class RacesCounted : public UiFixture {
protected:
    /// The races as the profile leaves them for the menu.
    void Count(int total, int waiting)
    {
        PlayerProfile::SetCompletedRace(total);
        // Raised around the write of the waiting races alone and lowered again at once, since the
        // popup must run with notifications allowed.
        RaceChest::DontSendNotification = true;
        PlayerProfile::SetMemoryCompletedRace(waiting);
        RaceChest::DontSendNotification = false;
        NotifyController::messages.clear();
        // Added after the starting total is written, so that write is not recorded as a counted
        // race.
        PlayerProfile::OnCompletedRaceValueChanged.Add([this](int value) { totals.push_back(value); });
        Show("");
        popup = Instantiate<RaceCompletedMessageEventPopup>(RaceCompletedMessageEventPopup::Path, Placement(screen));
        // Set before activation, so the popup already knows its number of races when it starts.
        popup->raceCount = waiting;
        popup->SetActive(true);
    }

    static int RaceChests()
    {
        int chests = 0;
        for (const LootData& chest : LootProfile::GetAllLoots())
            chests += chest.ChestType == ChestType::RaceChest && chest.rewardType == "RACE CHEST";
        return chests;
    }

    std::vector<int> totals;
    Ref<RaceCompletedMessageEventPopup> popup;
};

} // namespace

TEST_F(RacesCounted, EachRaceCountsInTurnAndTheTenthGrantsAChestThatOpensBeforeTheRest)
{
    Count(7, 5);
    RunFrames(1);
    EXPECT_EQ(popup->countText->Text(), "7") << "the band starts at the total so far";
    // The first count is due at 0.3 + 0.4 = 0.7 s and the next two at 1.1 s and 1.5 s. Stopping
    // near 0.75 s and then 1.6 s therefore shows one total and then three.
    RunSeconds(0.75f);
    EXPECT_EQ(totals, (std::vector<int>{8})) << "0.3 s, then 0.4 s a race";
    EXPECT_EQ(popup->countText->Text(), "8");
    RunSeconds(0.85f);
    EXPECT_EQ(totals, (std::vector<int>{8, 9, 10}));
    EXPECT_EQ(RaceChests(), 1) << "stored with the count that earned it";
    EXPECT_EQ(PlayerProfile::MemoryCompletedRace(), 2);
    EXPECT_TRUE(NotifyController::messages.empty() ||
                !dynamic_cast<RaceCompletedMessageEvent*>(NotifyController::messages.front().get()))
        << "nothing announced while counting";

    // Without the chest the last two races would have been counted at about 1.9 s and 2.3 s, well
    // inside this wait.
    RunSeconds(1.2f);
    EXPECT_EQ(totals, (std::vector<int>{8, 9, 10})) << "the rest waits for the chest";
    // Stops the test before the two indexed reads below if the queue is too short.
    ASSERT_GE(NotifyController::messages.size(), 2u);
    const auto rest = std::dynamic_pointer_cast<RaceCompletedMessageEvent>(NotifyController::messages[0]);
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->raceCount, 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<LootOpenedMessage>(NotifyController::messages[1]));
    EXPECT_FALSE(RaceChest::AddFirstMessage);
    EXPECT_FALSE(RaceChest::DontSendNotification);
}

TEST_F(RacesCounted, RacesShortOfAChestAreAllCountedAndNothingWaits)
{
    Count(0, 3);
    RunSeconds(3);
    EXPECT_EQ(totals, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(PlayerProfile::MemoryCompletedRace(), 0);
    EXPECT_EQ(RaceChests(), 0);
    EXPECT_TRUE(NotifyController::messages.empty());
}

// Damaged totals: one below nothing counts on from none without a chest, and a huge one stays at the top.
TEST_F(RacesCounted, DamagedTotalsAreCountedThroughWithoutAChest)
{
    // A total of -1 is treated as 0, so the first count gives 1 and not 0.
    Count(-1, 2);
    RunSeconds(3);
    EXPECT_EQ(totals, (std::vector<int>{1, 2}));
    EXPECT_EQ(PlayerProfile::MemoryCompletedRace(), 0);
    EXPECT_EQ(RaceChests(), 0);

    // Adding one to INT_MAX would overflow, so the total has to be held at MostStoredCount while
    // the waiting races still run down to 0. The recorded totals are not compared here, because
    // this second call adds another recording handler to the same event.
    Count(INT_MAX, 2);
    RunSeconds(3);
    EXPECT_EQ(PlayerProfile::CompletedRace(), MostStoredCount);
    EXPECT_EQ(PlayerProfile::MemoryCompletedRace(), 0);
}
