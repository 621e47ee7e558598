#pragma once

#include "core/singleton/Singleton.h"
#include "data/rewards/DailyRewardData.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

/// The start of the day by the independent clock.
class KestrunDate {
public:
    static DateTime GetStartOfThisDay();
};

/// The shop's free coins, claimable once an hour.
class DailyFreeCoinProfile {
public:
    static constexpr char ResetTimeCoin[] = "ResetTimeHourlyCoin";
    static constexpr char IsClaimedFreeCoin[] = "IsClaimedDailyFreeCoin";

    inline static Event<> OnSavedDailyFreeCoin;

    /// Made, an hour ahead, and saved at the first read with all its data.
    static DailyRewardDatas GetDailyFreeCoinReward(bool allDatas);
    static void SaveDailyFreeCoinReward(const DailyRewardDatas& set);
    /// From this device only.
    static void RemoveDailyFreeCoinReward(const DailyRewardDatas& set);
    static bool IsClaimable();
    static std::string GetZippedLootDatas(const DailyRewardDatas& set);
};

/// The shop's three free chests of a day, at least eight hours apart.
class DailyLootProfile {
public:
    static constexpr char DailyLootRewardEndTime[] = "DailyLootRewardEndTime";
    static constexpr char IsDailyRewardLootClaimed[] = "IsDailyRewardLootClaimed";
    static constexpr char DailyLootStartTime[] = "DailyLootStartTime";

    inline static Event<> OnSaveDailyLootProfile;

    static DailyRewardDatas GetDailyRewardDatas(bool allDatas);
    static void SaveDailyLootRewardDatas(const DailyRewardDatas& set);
    static void RemoveDailyLootRewardDatas(const DailyRewardDatas& set);
    static bool IsClaimable();
    static std::string GetZippedLootDatas(const DailyRewardDatas& set);
};

/// Checks the timed rewards once whenever the menu starts, and renews the sets whose time is over.
class RewardController : public Singleton<RewardController> {
    COMPONENT(RewardController, Singleton<RewardController>)

public:
    Event<> OnDailyFreeCoinRewardUpdated;
    Event<> OnDailyFreeLootRewardUpdated;
    Event<> OnWatchAndWinRewardsUpdated;
    /// Nothing raises it.
    Event<> OnDailyRewardsUpdated;

    DailyRewardDatas GetDailyCoinRewardData();
    DailyRewardDatas GetDailyFreeLootRewardData();
    void CheckDailyLoot();
    void CheckDailyRewards();
    void CheckWatchAndWinRewards();
    void ResetDailyCoin();
    void ResetDailyLootData();
    /// The watch-and-win row's reset.
    void ResetDailyRewards();

private:
    void AwakeSingleton() override {}
    void OnStart() override;
    Routine AtEndOfFrame(void (RewardController::*check)());
};
