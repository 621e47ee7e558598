/*
 * Keeps the sets of free coins and free chests, and starts new ones when they run out. Each read
 * lays the values stored in Preferences over the defaults from GameData, and each save also packs
 * the set into one string for SaveSystem and raises an event. The stored time key marks a set as
 * existing: deleting it makes the next full read build and save a new one, which is how the
 * controller's checks and resets renew a set.
 */
#include "rewards/timed/TimedRewards.h"

#include "core/save/SaveSystem.h"
#include "data/GameData.h"
#include "engine/storage/Preferences.h"
#include "online/cloud/PersistentDataType.h"
#include "online/cloud/SpecificKeys.h"
#include "rewards/daily/DailyRewardProfile.h"
#include "rewards/timed/WatchAndWinProfile.h"
#include "services/clock/IndependentClock.h"

#include <fmt/format.h>

REFLECT(RewardController)

namespace {

// The index comes first, so the third slot's key is "2" followed by the suffix.
std::string Slot(size_t index, const char* suffix)
{
    return std::to_string(index) + suffix;
}

// One packed entry: the key, a plus sign, the type's name, an underscore and the value. The
// GetZippedLootDatas methods join such entries with "?".
std::string TextEntry(const std::string& key, const std::string& value)
{
    return fmt::format("{}+{}_{}", key, PersitentDataTypeName::stringName, value);
}

std::string NumberEntry(const std::string& key, int value)
{
    return fmt::format("{}+{}_{}", key, PersitentDataTypeName::integerName, value);
}

// A time that does not parse never counts as passed. The flag decides the exact moment itself:
// strictly, it has not passed yet; otherwise it has.
bool Passed(const std::string& time, bool strictly)
{
    const auto parsed = DateTime::TryParse(time);
    if (!parsed)
        return false;
    const TimeSpan left = *parsed - IndependentClock::Now();
    return strictly ? left < TimeSpan{} : left <= TimeSpan{};
}

} // namespace

DateTime KestrunDate::GetStartOfThisDay()
{
    return IndependentClock::Now().Date();
}

// Free coins

DailyRewardDatas DailyFreeCoinProfile::GetDailyFreeCoinReward(bool allDatas)
{
    DailyRewardDatas set = GameData::GetDailyFreeCoinReward();
    const bool isNew = !Preferences::HasKey(ResetTimeCoin);
    // A new set becomes due an hour after it is made: one made at 10:00 can be claimed from 11:00.
    set.startingTimeDailyRewards =
        isNew ? IndependentClock::Now().AddHours(1).ToString() : Preferences::GetString(ResetTimeCoin);
    // The short read leaves the claimed flags at their defaults and does not save a new set, so
    // until a full read saves one, each short read counts the hour afresh.
    if (!allDatas)
        return set;
    for (size_t index = 0; index < set.dailyRewardDatas.size(); ++index)
        set.dailyRewardDatas[index].gived = Preferences::GetInt(Slot(index, IsClaimedFreeCoin)) != 0;
    if (isNew)
        SaveDailyFreeCoinReward(set);
    return set;
}

void DailyFreeCoinProfile::SaveDailyFreeCoinReward(const DailyRewardDatas& set)
{
    Preferences::SetString(ResetTimeCoin, set.startingTimeDailyRewards);
    for (size_t index = 0; index < set.dailyRewardDatas.size(); ++index)
        Preferences::SetInt(Slot(index, IsClaimedFreeCoin), set.dailyRewardDatas[index].gived ? 1 : 0);
    SaveSystem::SetString(SpecificKeys::DailyCoin, GetZippedLootDatas(set), false, false);
    // Raised after both stores are written, so a listener that reads the set gets the new values.
    OnSavedDailyFreeCoin.SafeInvoke();
}

// The set passed in decides how many flags are deleted, so it should have as many slots as the
// stored one. The packed string in SaveSystem stays until the next save.
void DailyFreeCoinProfile::RemoveDailyFreeCoinReward(const DailyRewardDatas& set)
{
    Preferences::DeleteKey(ResetTimeCoin);
    for (size_t index = 0; index < set.dailyRewardDatas.size(); ++index)
        Preferences::DeleteKey(Slot(index, IsClaimedFreeCoin));
}

bool DailyFreeCoinProfile::IsClaimable()
{
    // The full read matters here: it saves a new set's time, whereas a short read would push the
    // hour ahead at every call and the wait would never end. Only the time is tested, not the
    // claimed flags.
    return Passed(GetDailyFreeCoinReward(true).startingTimeDailyRewards, false);
}

std::string DailyFreeCoinProfile::GetZippedLootDatas(const DailyRewardDatas& set)
{
    std::string zipped = TextEntry(ResetTimeCoin, set.startingTimeDailyRewards);
    for (size_t index = 0; index < set.dailyRewardDatas.size(); ++index)
        zipped += "?" + NumberEntry(Slot(index, IsClaimedFreeCoin), set.dailyRewardDatas[index].gived ? 1 : 0);
    return zipped;
}

// Free chests

DailyRewardDatas DailyLootProfile::GetDailyRewardDatas(bool allDatas)
{
    DailyRewardDatas set = GameData::GetDailyFreeLootData();
    const bool isNew = !Preferences::HasKey(DailyLootRewardEndTime);
    // Unlike the coins, a new chest set keeps the end time that GameData gives it.
    if (!isNew)
        set.startingTimeDailyRewards = Preferences::GetString(DailyLootRewardEndTime);
    if (!allDatas)
        return set;
    for (size_t index = 0; index < set.dailyRewardDatas.size(); ++index) {
        DailyRewardData& slot = set.dailyRewardDatas[index];
        slot.gived = Preferences::GetInt(Slot(index, IsDailyRewardLootClaimed)) != 0;
        // A slot without a stored start time falls back on the one from GameData.
        slot.startTime = Preferences::GetString(Slot(index, DailyLootStartTime), slot.startTime);
    }
    if (isNew)
        SaveDailyLootRewardDatas(set);
    return set;
}

void DailyLootProfile::SaveDailyLootRewardDatas(const DailyRewardDatas& set)
{
    // Writing this key is what makes the set exist for later reads, which would otherwise treat it
    // as new again.
    Preferences::SetString(DailyLootRewardEndTime, set.startingTimeDailyRewards);
    for (size_t index = 0; index < set.dailyRewardDatas.size(); ++index) {
        Preferences::SetInt(Slot(index, IsDailyRewardLootClaimed), set.dailyRewardDatas[index].gived ? 1 : 0);
        Preferences::SetString(Slot(index, DailyLootStartTime), set.dailyRewardDatas[index].startTime);
    }
    SaveSystem::SetString(SpecificKeys::DailyLoot, GetZippedLootDatas(set), false, false);
    OnSaveDailyLootProfile.SafeInvoke();
}

void DailyLootProfile::RemoveDailyLootRewardDatas(const DailyRewardDatas& set)
{
    Preferences::DeleteKey(DailyLootRewardEndTime);
    for (size_t index = 0; index < set.dailyRewardDatas.size(); ++index) {
        Preferences::DeleteKey(Slot(index, IsDailyRewardLootClaimed));
        Preferences::DeleteKey(Slot(index, DailyLootStartTime));
    }
}

bool DailyLootProfile::IsClaimable()
{
    // Only the first unclaimed slot is tested, so chests open in order: with slot 0 claimed and
    // slot 1 still waiting, the answer is false even if slot 2's time has passed. When all are
    // claimed it is false too.
    for (const DailyRewardData& slot : GetDailyRewardDatas(true).dailyRewardDatas)
        if (!slot.gived)
            return Passed(slot.startTime, true);
    return false;
}

std::string DailyLootProfile::GetZippedLootDatas(const DailyRewardDatas& set)
{
    // The time comes first and then two entries for each slot, so three slots make seven entries.
    std::string zipped = TextEntry(DailyLootRewardEndTime, set.startingTimeDailyRewards);
    for (size_t index = 0; index < set.dailyRewardDatas.size(); ++index) {
        const DailyRewardData& slot = set.dailyRewardDatas[index];
        zipped += "?" + NumberEntry(Slot(index, IsDailyRewardLootClaimed), slot.gived ? 1 : 0);
        zipped += "?" + TextEntry(Slot(index, DailyLootStartTime), slot.startTime);
    }
    return zipped;
}

// The controller

void RewardController::OnStart()
{
    // Read for its side effect: a first run saves the set here, which starts its hour. The checks
    // below wait for the end of the frame.
    DailyFreeCoinProfile::GetDailyFreeCoinReward(true);
    StartRoutine(AtEndOfFrame(&RewardController::CheckDailyRewards));
    StartRoutine(AtEndOfFrame(&RewardController::CheckDailyLoot));
    StartRoutine(AtEndOfFrame(&RewardController::CheckWatchAndWinRewards));
}

Routine RewardController::AtEndOfFrame(void (RewardController::*check)())
{
    co_await EndOfFrame();
    (this->*check)();
}

DailyRewardDatas RewardController::GetDailyCoinRewardData()
{
    return DailyFreeCoinProfile::GetDailyFreeCoinReward(true);
}

DailyRewardDatas RewardController::GetDailyFreeLootRewardData()
{
    return DailyLootProfile::GetDailyRewardDatas(true);
}

void RewardController::CheckDailyRewards()
{
    DailyRewardProfile::GetDailyRewardDatas();
}

void RewardController::CheckDailyLoot()
{
    // The short read is enough, as only the end time and the number of slots are used.
    const DailyRewardDatas set = DailyLootProfile::GetDailyRewardDatas(false);
    // An end time that does not parse counts as over, so a damaged value leads to a new set and
    // not to one that never ends.
    if (const auto end = DateTime::TryParse(set.startingTimeDailyRewards);
        end && *end - IndependentClock::Now() > TimeSpan{})
        return;
    // The order matters: the full read below builds and saves a new set only once the old key is
    // gone, and listeners are told when that set can be read.
    DailyLootProfile::RemoveDailyLootRewardDatas(set);
    DailyLootProfile::GetDailyRewardDatas(true);
    OnDailyFreeLootRewardUpdated.SafeInvoke();
}

void RewardController::CheckWatchAndWinRewards()
{
    const WatchAndWinDatas row = WatchAndWinProfile::GetDailyRewards(true);
    // A row with an unclaimed slot is kept however old it is, so renewal needs both every slot
    // claimed and the end time reached. A row with no slots counts as fully claimed.
    if (std::ranges::any_of(row.dailyRewardDatas, [](const DailyRewardData& slot) { return !slot.gived; }))
        return;
    if (const auto end = DateTime::TryParse(row.endOfTimeWatchAndWin); end && *end > IndependentClock::Now())
        return;
    WatchAndWinProfile::RemoveDailyRewards(row);
    WatchAndWinProfile::GetDailyRewards(true);
    OnWatchAndWinRewardsUpdated.SafeInvoke();
}

// Only deletes: the new set, with a new hour to wait, is made by the next full read, which may
// come from a listener of this event.
void RewardController::ResetDailyCoin()
{
    DailyFreeCoinProfile::RemoveDailyFreeCoinReward(DailyFreeCoinProfile::GetDailyFreeCoinReward(true));
    OnDailyFreeCoinRewardUpdated.SafeInvoke();
}

void RewardController::ResetDailyLootData()
{
    DailyLootProfile::RemoveDailyLootRewardDatas(DailyLootProfile::GetDailyRewardDatas(true));
    OnDailyFreeLootRewardUpdated.SafeInvoke();
}

// Despite its name, this clears the watch-and-win row and leaves the daily rewards alone.
void RewardController::ResetDailyRewards()
{
    WatchAndWinProfile::RemoveDailyRewards(WatchAndWinProfile::GetDailyRewards(true));
    OnWatchAndWinRewardsUpdated.SafeInvoke();
}
