/*
 * Runs the controllers for feedback, messages, inventory and pending keys against the backend
 * inside the test. Each test signs in, acts through a controller, runs a few frames so that the
 * answers arrive, and then reads the result from the backend itself rather than from the
 * controller. What belongs to the device, such as coins and preferences, is compared with what the
 * backend holds.
 */
#include "online/cloud/PlayfabCloudStorageController.h"
#include "online/cloud/PlayfabServices.h"

#include "core/profile/PlayerProfile.h"
#include "core/save/NonSavedCloudKeys.h"
#include "engine/storage/Preferences.h"
#include "online/SignIn.h"
#include "services/backend/Backend.h"

namespace {

// Reads the signed-in player's records, waiting up to one second. Without an answer value()
// throws, so a failed read cannot pass for an empty cloud.
DataRecords Cloud()
{
    std::optional<DataRecords> records;
    Backend::GetUserData(PlayFabLoginController::UniqePlayfabId, {},
                         {.succeeded = [&](const DataRecords& answer) { records = answer; }});
    RunUntil([&] { return records.has_value(); }, 1);
    return records.value();
}

TEST(BackendServices, FeedbackReachesTheOperatorAsText)
{
    const auto cloud = PlayfabCloudStorageController::Instance();
    // Feedback given before the login is dropped, not kept for later: the list at the end holds
    // the second text alone.
    cloud->SendFeedBackToDiscord("ignored while logged out");
    SignIn();
    cloud->SendFeedBackToDiscord("The \"turbo\" lane\nsticks");
    RunFrames(1);
    EXPECT_EQ(Backend::Feedback(), std::vector<std::string>{"The \"turbo\" lane\nsticks"});
}

TEST(BackendServices, TheLeaderboardMessageIsReadOnceAndRemoved)
{
    SignIn();
    const auto messages = PlayfabMessageController::Instance();
    // There is no message yet. This empty reading must not keep the next one from finding the
    // message.
    messages->ReadMessages();
    RunFrames(2);
    Backend::UpdateUserData({{"LeaderboardMessage", "You placed 3rd"}, {"Coin", "System.Int32_5"}});
    RunFrames(1);
    messages->ReadMessages();
    RunFrames(3);
    // The message's key is removed once read, and the player's other records stay.
    EXPECT_EQ(Cloud(), (DataRecords{{"Coin", "System.Int32_5"}}));
}

// The coin item's uses are its coins, paid only once the backend has used them up: a refused use pays nothing and
// leaves the item for the next start, which pays it once.
TEST(BackendServices, TheCoinItemPaysItsUsesOnceTheBackendHasUsedThemUp)
{
    SignIn();
    const std::string player = PlayFabLoginController::UniqePlayfabId;
    // An item without a number of uses. It must be neither used up nor paid for, and is the one
    // left at the end.
    Backend::GrantItem(player, "frame", std::nullopt);
    Backend::GrantItem(player, PlayfabPlayerInventoryController::CoinItemId, 250);
    const int coins = PlayerProfile::Coin();
    // Refuses the use of an item and lets all other calls through, so the inventory can still be
    // read.
    Backend::SetFault([](std::string_view call) -> std::optional<BackendError> {
        if (call == "ConsumeItem")
            return BackendError{BackendError::Code::Refused, "busy"};
        return std::nullopt;
    });
    // Its start reads the inventory too.
    const auto inventory = PlayfabPlayerInventoryController::Instance();
    RunFrames(3);
    EXPECT_EQ(PlayerProfile::Coin(), coins);

    Backend::SetFault({});
    inventory->GetPlayerInventory();
    RunFrames(3);
    // By now the item has been used up, so another reading must not pay again: 250 coins in all,
    // not 500.
    inventory->GetPlayerInventory();
    RunFrames(3);
    EXPECT_EQ(PlayerProfile::Coin(), coins + 250);
    std::optional<std::vector<ItemInstance>> left;
    Backend::GetUserInventory({.succeeded = [&](const std::vector<ItemInstance>& items) { left = items; }});
    ASSERT_TRUE(RunUntil([&] { return left.has_value(); }, 1));
    ASSERT_EQ(left->size(), 1u);
    EXPECT_EQ(left->front().ItemId, "frame");
    EXPECT_FALSE(left->front().RemainingUses);
}

TEST(BackendServices, PendingKeysAreSentInTheirFormOrDeleted)
{
    SignIn();
    // "Gone" is in the cloud but has no value on the device. Such a pending key has to be deleted
    // from the cloud.
    Backend::UpdateUserData({{"Gone", "System.Int32_1"}});
    RunFrames(1);
    Preferences::SetInt("Coin", 7);
    // A text under this key is sent as it stands, while the text under "NickName" gets the
    // "System.String_" prefix and the number becomes "System.Int32_7".
    Preferences::SetString("*C", "(carId)&(System.String)#(a)");
    Preferences::SetString("NickName", "Rider");
    NonSavedCloudKeys::AddNonSavedData("Coin", PersistentDataType::IntegerDataType);
    NonSavedCloudKeys::AddNonSavedData("Gone", PersistentDataType::IntegerDataType);
    NonSavedCloudKeys::AddNonSavedData("*C", PersistentDataType::StringDataType);
    NonSavedCloudKeys::AddNonSavedData("NickName", PersistentDataType::StringDataType);
    bool done = false;
    PlayfabCloudStorageController::Instance()->SendNonSavedDatasToCloud([&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }, 2));
    RunFrames(1);
    EXPECT_EQ(Cloud(), (DataRecords{{"*C", "(carId)&(System.String)#(a)"},
                                    {"Coin", "System.Int32_7"},
                                    {"NickName", "System.String_Rider"}}));
}

} // namespace
