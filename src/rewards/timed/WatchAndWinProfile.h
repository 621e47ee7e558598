#pragma once

#include "data/rewards/DailyRewardData.h"
#include "engine/base/Event.h"
#include "menu/notifications/MessageEvent.h"

/// Reminds the player of the slots that wait.
struct WatchAndProfileRemiderMessageEvent : MessageEvent {
    MESSAGE_KIND
};

/// The key names of watch-and-win.
namespace WatchAndWinConstantDatas {
inline constexpr char EndOfTimeWatchEndWin[] = "EndTimeWatchAndWinRewards";
inline constexpr char GivenStateWatchAndWinReward[] = "GivenTimeWatchAndWinReward";
} // namespace WatchAndWinConstantDatas

/// The row of rewards that are each claimed by watching an ad. Once the last is claimed the row waits a day, then
/// starts again.
class WatchAndWinProfile {
public:
    static constexpr size_t MirroredSlots = 4;

    /// A save changed whether a slot is claimed.
    inline static Event<> ClaimedStateChanged;
    inline static Event<> OnSavedWatchAdnWinProfile;

    /// With all its data the row is made and saved at its first read.
    static WatchAndWinDatas GetDailyRewards(bool getallData);
    static void SaveDailyRewards(const WatchAndWinDatas& row);
    /// From this device only.
    static void RemoveDailyRewards(const WatchAndWinDatas& row);
    /// A slot of the row is still unclaimed.
    static bool IsClaimable();
    static std::string GetZippedDatas(const WatchAndWinDatas& row);
};
