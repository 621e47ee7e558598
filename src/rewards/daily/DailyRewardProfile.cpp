/*
 * Stores the daily reward cycle as its end time plus a claimed flag and a start time for each day;
 * the rewards themselves come from the game data on every read. Reading through
 * GetDailyRewardDatas is what renews an expired cycle, so the two status checks can renew it as
 * well. Saving writes the local keys first, then the packed record, then tells the listeners.
 */
#include "rewards/daily/DailyRewardProfile.h"

#include "core/save/SaveSystem.h"
#include "data/GameData.h"
#include "engine/storage/Preferences.h"
#include "online/cloud/PersistentDataType.h"
#include "online/cloud/SpecificKeys.h"
#include "services/clock/IndependentClock.h"

#include <fmt/format.h>

namespace {

using namespace DailyRewardConstants;

std::string GivenKey(size_t slot)
{
    // Slots count from 0, so the first day's key is "0DailyRewardGiven".
    return std::to_string(slot) + DailyRewardGiven;
}

std::string StartKey(size_t slot)
{
    return std::to_string(slot) + DailyRewardSlotStartTime;
}

DailyRewardDatas Read()
{
    // Starts from the defaults and overlays only the saved progress, so a changed reward in the
    // game data also shows in a running cycle.
    DailyRewardDatas set = GameData::GetDefaultDailyRewardDatas();
    // With no stored end, the cycle ends 28 days from now. Reading does not store that, so the end
    // keeps moving with the clock until the first save.
    set.startingTimeDailyRewards = Preferences::GetString(
        DailyRewardEndofTime, IndependentClock::Now().AddDays(DailyRewardProfile::CycleDays).ToString());
    for (size_t slot = 0; slot < set.dailyRewardDatas.size(); ++slot) {
        DailyRewardData& day = set.dailyRewardDatas[slot];
        day.gived = Preferences::GetInt(GivenKey(slot)) == 1;
        // "-" does not parse as a time and stands for a day whose start is not set yet.
        day.startTime = Preferences::GetString(StartKey(slot), "-");
    }
    return set;
}

} // namespace

DailyRewardDatas DailyRewardProfile::GetDailyRewardDatas()
{
    DailyRewardDatas set = Read();
    const auto end = DateTime::TryParse(set.startingTimeDailyRewards);
    // An end that cannot be parsed counts as expired.
    if (end && *end > IndependentClock::Now())
        return set;
    // The old keys must go before the second Read, which then falls back to a new end and
    // unclaimed days; the save fixes that end.
    DeleteDailyRewardData(set);
    set = Read();
    SaveDailyRewardData(set);
    return set;
}

void DailyRewardProfile::SaveDailyRewardData(const DailyRewardDatas& dailyRewardDatas)
{
    Preferences::SetString(DailyRewardEndofTime, dailyRewardDatas.startingTimeDailyRewards);
    for (size_t slot = 0; slot < dailyRewardDatas.dailyRewardDatas.size(); ++slot) {
        const DailyRewardData& day = dailyRewardDatas.dailyRewardDatas[slot];
        Preferences::SetInt(GivenKey(slot), day.gived ? 1 : 0);
        Preferences::SetString(StartKey(slot), day.startTime);
    }
    if (dailyRewardDatas.dailyRewardDatas.size() == size_t(CycleDays))
        SaveSystem::SetString(SpecificKeys::DailyRewardKey, GetZippedDatas(dailyRewardDatas), false, false);
    OnSavedDailyRewardDatas.SafeInvoke();
}

void DailyRewardProfile::DeleteDailyRewardData(const DailyRewardDatas& dailyRewardDatas)
{
    Preferences::DeleteKey(DailyRewardEndofTime);
    for (size_t slot = 0; slot < dailyRewardDatas.dailyRewardDatas.size(); ++slot) {
        Preferences::DeleteKey(GivenKey(slot));
        Preferences::DeleteKey(StartKey(slot));
    }
}

std::string DailyRewardProfile::GetZippedDatas(const DailyRewardDatas& dailyRewardDatas)
{
    constexpr auto text = PersitentDataTypeName::stringName;
    constexpr auto number = PersitentDataTypeName::integerName;
    std::string zipped = fmt::format("{}+{}_{}", DailyRewardEndofTime, text, dailyRewardDatas.startingTimeDailyRewards);
    for (size_t slot = 0; slot < dailyRewardDatas.dailyRewardDatas.size(); ++slot) {
        const DailyRewardData& day = dailyRewardDatas.dailyRewardDatas[slot];
        // Records are joined by "?", each as key+type_value. A claimed first day adds its flag as
        // "?0DailyRewardGiven+", the integer type name and "_1", followed by its start time as
        // text.
        zipped += fmt::format("?{}+{}_{}?{}+{}_{}", GivenKey(slot), number, day.gived ? 1 : 0, StartKey(slot), text,
                              day.startTime);
    }
    return zipped;
}

bool DailyRewardProfile::IsClaimable()
{
    for (const DailyRewardData& day : GetDailyRewardDatas().dailyRewardDatas) {
        if (day.gived)
            continue;
        const auto start = DateTime::TryParse(day.startTime);
        // Returns at the first unclaimed day, whatever the later ones hold. A start of "-" gives
        // false, as does a cycle with every day claimed.
        return start && *start <= IndependentClock::Now();
    }
    return false;
}

bool DailyRewardProfile::IsFirstDayWaiting()
{
    const DailyRewardDatas set = GetDailyRewardDatas();
    // The first day is enough to look at, because days are claimed in order.
    return !set.dailyRewardDatas.empty() && !set.dailyRewardDatas.front().gived;
}
