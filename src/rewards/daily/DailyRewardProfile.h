#pragma once

#include "data/rewards/DailyRewardData.h"
#include "engine/base/Event.h"

/// The key names of the daily rewards.
namespace DailyRewardConstants {
inline constexpr char DailyRewardEndofTime[] = "DailyRewardEndofTime";
inline constexpr char DailyRewardGiven[] = "DailyRewardGiven";
inline constexpr char DailyRewardSlotStartTime[] = "DailyRewardSlotStartTime";
} // namespace DailyRewardConstants

/// The 28 days of daily rewards: one day is claimed at a time, the first at once and each later one a day after the
/// claim before it, until the cycle's 28 days are over and it starts again.
class DailyRewardProfile {
public:
    static constexpr int CycleDays = 28;

    /// After every save.
    inline static Event<> OnSavedDailyRewardDatas;

    /// The current cycle; an ended one is renewed and saved first.
    static DailyRewardDatas GetDailyRewardDatas();
    /// The backend gets the packed record only for a whole cycle of 28 days.
    static void SaveDailyRewardData(const DailyRewardDatas& dailyRewardDatas);
    /// From this device only.
    static void DeleteDailyRewardData(const DailyRewardDatas& dailyRewardDatas);
    static std::string GetZippedDatas(const DailyRewardDatas& dailyRewardDatas);
    /// The first unclaimed day's time has come.
    static bool IsClaimable();
    /// No day of the cycle has been claimed yet.
    static bool IsFirstDayWaiting();
};
