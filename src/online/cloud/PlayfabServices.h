#pragma once

#include "core/singleton/Singleton.h"
#include "services/backend/BackendTypes.h"

/// A message that the backend's side leaves in the player's records.
class PlayfabMessageController : public Singleton<PlayfabMessageController> {
    COMPONENT(PlayfabMessageController, Singleton<PlayfabMessageController>)

public:
    static constexpr char LeaderboardMessageKey[] = "LeaderboardMessage";

    /// Reads the message and removes it from the records.
    void ReadMessages();
    void GiveLeaderboarSuprize(const std::string&, const std::string&) {}

private:
    void AwakeSingleton() override {}
};

class PlayfabNotificationController : public Singleton<PlayfabNotificationController> {
    COMPONENT(PlayfabNotificationController, Singleton<PlayfabNotificationController>)

public:
    /// Asks the backend to hand out the board's awards; the answer is not needed.
    void ExecuteLeaderBoardAwardScript();
    /// Reads the player's inventory and leaves the answer unused.
    void GetCoinFromPlayfab();

private:
    void AwakeSingleton() override {}
};

/// Turns the coin item that the backend's side puts into the player's inventory into coins when it starts: its uses are
/// the coins. No scene holds one.
class PlayfabPlayerInventoryController : public Singleton<PlayfabPlayerInventoryController> {
    COMPONENT(PlayfabPlayerInventoryController, Singleton<PlayfabPlayerInventoryController>)

public:
    static constexpr char CoinItemId[] = "coin1000Reward";

    void GetPlayerInventory();
    /// Uses `uses` of the item up, and calls `consumed` once the backend has.
    void ConsumeReward(const std::string& itemInstanceId, int uses, Action consumed);

private:
    void AwakeSingleton() override {}
    void OnStart() override { GetPlayerInventory(); }
};

/// Fetches the default catalog and all the title data when it wakes, and keeps neither.
class PlayfabLiveOpsController : public Singleton<PlayfabLiveOpsController> {
    COMPONENT(PlayfabLiveOpsController, Singleton<PlayfabLiveOpsController>)

public:
    void GetClientTitleData();

private:
    void AwakeSingleton() override { GetClientTitleData(); }
};

/// Where a rewarded ad was offered, as the backend's reports name it.
struct PlayfabReportObject {
    std::string PlacementId;
    std::string RewardId;
};

namespace PlayfabAddReportConstants {

inline const PlayfabReportObject lootDouble{"LootDouble", "1Loot"};
inline const PlayfabReportObject polePositionChange{"PolePositionChange", "PolePositionChange"};
inline const PlayfabReportObject NotEnoughMoneyForRace{"NotEnoughMoneyForRace", "NotEnoughMoneyForRace"};
inline const PlayfabReportObject DoubleGainedCoinFromRace{"DoubleGainedCoinFromRace", "DoubleGainedCoinFromRace"};
inline const PlayfabReportObject GetHalfCoinOfBet{"GetHalfCoinOfBet", "GetHalfCoinOfBet"};
inline const PlayfabReportObject WatchAndRace{"WatchAndRace", "WatchAndRace"};
inline const PlayfabReportObject NotEnoughForSometing{"NotEnoughForSometing", "NotEnoughForSometing"};

} // namespace PlayfabAddReportConstants
