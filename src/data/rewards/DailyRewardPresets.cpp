/*
 * Supplies the slots of the four timed rewards and stamps them with times from IndependentClock.
 * DailyRewardDatas and the Default methods choose the set in force: the remote one if present,
 * otherwise the authored or built-in one. The GetDefault methods take only the slots of that set
 * and wrap them in a fresh one, so the set's own start or end time is dropped.
 */
#include "data/rewards/DailyRewardPresets.h"

#include "engine/base/DateTime.h"
#include "services/clock/IndependentClock.h"

namespace {

constexpr int HoursBetweenFreeChests = 8;

std::string StartOfToday()
{
    return IndependentClock::Now().Date().ToString();
}

std::string StartOfTomorrow()
{
    return IndependentClock::Now().Date().AddDays(1).ToString();
}

DailyRewardData Coins(int amount)
{
    DailyRewardData slot;
    slot.coin = amount;
    return slot;
}

DailyRewardData Diamonds(int amount)
{
    DailyRewardData slot;
    slot.diamond = amount;
    return slot;
}

DailyRewardData Chest(ChestType kind)
{
    DailyRewardData slot;
    slot.chests = {{kind, 1}};
    return slot;
}

DailyRewardDatas FreeChestsFromNow(std::vector<DailyRewardData> slots)
{
    // The start times form a staircase. Called at 10:00 with three slots, it gives 10:00, 18:00
    // and 02:00 on the next day, and the set itself starts tomorrow at midnight.
    DateTime start = IndependentClock::Now();
    for (DailyRewardData& slot : slots) {
        slot.startTime = start.ToString();
        slot.openedTime = "-";
        start = start.AddHours(HoursBetweenFreeChests);
    }
    return {StartOfTomorrow(), std::move(slots)};
}

} // namespace

DailyRewardDatas DailyRewardPresets::DailyRewardDatas() const
{
    // The leading :: selects the struct, because inside this class the plain name means this
    // method.
    return DailyRewardDataRemote.value_or(::DailyRewardDatas{.dailyRewardDatas = dailyRewardDatas});
}

DailyRewardDatas DailyRewardPresets::DefaultFreeCoinReward() const
{
    return ShopFreeCoinDatasRemote.value_or(::DailyRewardDatas{StartOfToday(), {Coins(100)}});
}

DailyRewardDatas DailyRewardPresets::DefaultLootReward() const
{
    using enum ChestType;
    // The argument of value_or is evaluated either way, so the chests are built and the clock is
    // read even when the remote set is returned.
    return ShopFreeLootDatasRemote.value_or(FreeChestsFromNow({Chest(Bronze), Chest(Bronze), Chest(Silver)}));
}

WatchAndWinDatas DailyRewardPresets::DefaultWatchAndWinDatas() const
{
    using enum ChestType;
    return WatchAndWinDatasRemotes.value_or(
        WatchAndWinDatas{StartOfTomorrow(), {Coins(10000), Chest(Bronze), Chest(Silver), Diamonds(20)}});
}

DailyRewardDatas DailyRewardPresets::GetDefaultDailyDatas() const
{
    // The starting time is left at "-", so one that came with the remote set is not passed on.
    return {.dailyRewardDatas = DailyRewardDatas().dailyRewardDatas};
}

DailyRewardDatas DailyRewardPresets::GetDefaultFreeCoinData() const
{
    return {StartOfToday(), DefaultFreeCoinReward().dailyRewardDatas};
}

DailyRewardDatas DailyRewardPresets::GetDefaultFreeLootData() const
{
    // The built-in slots are stamped a second time here; for a remote set this is the step that
    // replaces the slots' own times.
    return FreeChestsFromNow(DefaultLootReward().dailyRewardDatas);
}

WatchAndWinDatas DailyRewardPresets::GetDefaultWatchAndWinDatas() const
{
    return {StartOfTomorrow(), DefaultWatchAndWinDatas().dailyRewardDatas};
}
