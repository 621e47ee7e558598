#pragma once

#include "core/util/SeriazablePair.h"
#include "data/chests/ChestType.h"

// Times are date-time text, or "-" while unset.

/// One slot of the daily rewards, the free coins, the free chests or watch-and-win.
struct DailyRewardData {
    int coin = 0;
    PairList<ChestType, int> chests;
    int diamond = 0;
    std::string openedTime = "-";
    bool gived = false;
    std::string startTime = "-";
    RECORD(DailyRewardData, coin, chests, diamond, openedTime, gived, startTime)
};

struct DailyRewardDatas {
    std::string startingTimeDailyRewards = "-";
    std::vector<DailyRewardData> dailyRewardDatas;
    RECORD(DailyRewardDatas, startingTimeDailyRewards, dailyRewardDatas)
};

struct WatchAndWinDatas {
    std::string endOfTimeWatchAndWin = "-";
    std::vector<DailyRewardData> dailyRewardDatas;
    bool timerStarted = false;
    RECORD(WatchAndWinDatas, endOfTimeWatchAndWin, dailyRewardDatas, timerStarted)
};
