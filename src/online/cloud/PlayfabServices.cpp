/*
 * Small requests to the backend about the player's message record, inventory and title data, with
 * most answers handled in lambdas bound to the calling object. Two of the flows take something off
 * the backend: a message is handed on and then deleted, while the coin item is used up first and
 * pays only after that has succeeded. Both start by checking the login and do nothing without one.
 */
#include "online/cloud/PlayfabServices.h"

#include "core/profile/PlayerProfile.h"

#include "online/login/PlayFabLoginController.h"
#include "services/backend/Backend.h"

REFLECT(PlayfabMessageController)
REFLECT(PlayfabNotificationController)
REFLECT(PlayfabLiveOpsController)
REFLECT(PlayfabPlayerInventoryController)

void PlayfabMessageController::ReadMessages()
{
    if (!Backend::IsClientLoggedIn())
        return;
    // Without a record there is nothing to hand on or delete. Only one key is asked for, so the
    // first record is the message.
    const auto received = [this](const DataRecords& records) {
        if (records.empty())
            return;
        GiveLeaderboarSuprize(records.begin()->first, records.begin()->second);
        Backend::UpdateUserData(
            {{LeaderboardMessageKey, std::nullopt}},
            {this, [] { Log::Debug("Succesfull"); }, [](const BackendError&) { Log::Debug("Failed"); }});
    };
    Backend::GetUserData(PlayFabLoginController::UniqePlayfabId, {LeaderboardMessageKey},
                         {this, received, [](const BackendError&) { Log::Debug("Failed"); }});
}

void PlayfabNotificationController::ExecuteLeaderBoardAwardScript()
{
    Backend::ExecuteFunction("ChallengePlayer", "{}");
}

void PlayfabNotificationController::GetCoinFromPlayfab()
{
    Backend::GetUserInventory({});
}

// The coins are paid only once the backend has used the item up by as many, so that a failed consumption pays nothing
// and the item pays at the next start instead, once.
void PlayfabPlayerInventoryController::GetPlayerInventory()
{
    if (!Backend::IsClientLoggedIn())
        return;
    const auto received = [this](const std::vector<ItemInstance>& items) {
        const auto item = std::ranges::find(items, std::string_view(CoinItemId), &ItemInstance::ItemId);
        // An item without a count of uses, or with none left, is treated like a missing item and
        // pays nothing.
        if (item == items.end() || !item->RemainingUses || *item->RemainingUses <= 0)
            return;
        const int coins = *item->RemainingUses;
        Log::Debug("{} ValueOf Coin Item", coins);
        // The same number is consumed and paid: an item with 250 uses is consumed by 250 and then
        // adds 250. The balance is read when the consumption has succeeded, so coins won or spent
        // while waiting are kept.
        ConsumeReward(item->ItemInstanceId, coins, [coins] { PlayerProfile::SetCoin(PlayerProfile::Coin() + coins); });
    };
    Backend::GetUserInventory({this, received});
}

void PlayfabPlayerInventoryController::ConsumeReward(const std::string& itemInstanceId, int uses, Action consumed)
{
    Backend::ConsumeItem(itemInstanceId, uses, {this, [consumed](int) {
                                                    if (consumed)
                                                        consumed();
                                                }});
}

void PlayfabLiveOpsController::GetClientTitleData()
{
    // Their answers are not used.
    Backend::GetCatalogItems({}, {});
    Backend::GetTitleData({}, {});
}
