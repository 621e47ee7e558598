#pragma once

#include "data/rewards/DailyRewardData.h"
#include "engine/assets/Assets.h"

/// The slots of the four timed rewards. A set from the title data replaces the authored or built-in one.
struct DailyRewardPresets : Asset {
    std::vector<DailyRewardData> dailyRewardDatas;

    std::optional<::DailyRewardDatas> DailyRewardDataRemote;
    std::optional<::DailyRewardDatas> ShopFreeLootDatasRemote;
    std::optional<WatchAndWinDatas> WatchAndWinDatasRemotes;
    std::optional<::DailyRewardDatas> ShopFreeCoinDatasRemote;

    // The sets in force.
    ::DailyRewardDatas DailyRewardDatas() const;
    ::DailyRewardDatas DefaultFreeCoinReward() const;
    ::DailyRewardDatas DefaultLootReward() const;
    WatchAndWinDatas DefaultWatchAndWinDatas() const;

    // Their slots, timed from now.
    ::DailyRewardDatas GetDefaultDailyDatas() const;
    ::DailyRewardDatas GetDefaultFreeCoinData() const;
    ::DailyRewardDatas GetDefaultFreeLootData() const;
    WatchAndWinDatas GetDefaultWatchAndWinDatas() const;

    RECORD(DailyRewardPresets, dailyRewardDatas)
};
