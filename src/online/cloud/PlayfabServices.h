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

private:
    void AwakeSingleton() override {}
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
