/*
 * Keeps the row's end time and one claimed flag per slot in Preferences, on top of the default row
 * from GameData. A read lays the stored values over those defaults, and the first full read saves
 * the result so that later reads find the end-time key. A save writes both parts, raises its
 * events and passes a packed copy to SaveSystem.
 */
#include "rewards/timed/WatchAndWinProfile.h"

#include "core/save/SaveSystem.h"
#include "data/GameData.h"
#include "engine/storage/Preferences.h"
#include "online/cloud/PersistentDataType.h"
#include "online/cloud/SpecificKeys.h"

#include <fmt/format.h>

namespace {

using namespace WatchAndWinConstantDatas;

std::string GivenKey(size_t slot)
{
    return std::to_string(slot) + GivenStateWatchAndWinReward;
}

} // namespace

WatchAndWinDatas WatchAndWinProfile::GetDailyRewards(bool getallData)
{
    WatchAndWinDatas row = GameData::GetDefaultWatchAndWinDatas();
    const bool isNew = !Preferences::HasKey(EndOfTimeWatchEndWin);
    if (!isNew)
        row.endOfTimeWatchAndWin = Preferences::GetString(EndOfTimeWatchEndWin);
    // The short form carries the stored end time alone; its claimed flags are still the defaults.
    if (!getallData)
        return row;
    for (size_t slot = 0; slot < row.dailyRewardDatas.size(); ++slot)
        row.dailyRewardDatas[slot].gived = Preferences::GetInt(GivenKey(slot)) != 0;
    if (isNew)
        SaveDailyRewards(row);
    return row;
}

void WatchAndWinProfile::SaveDailyRewards(const WatchAndWinDatas& row)
{
    Preferences::SetString(EndOfTimeWatchEndWin, row.endOfTimeWatchAndWin);
    bool changed = false;
    for (size_t slot = 0; slot < row.dailyRewardDatas.size(); ++slot) {
        const bool given = row.dailyRewardDatas[slot].gived;
        // A slot with no stored flag counts as unchanged, so saving a brand-new row does not raise
        // ClaimedStateChanged. Once one slot differs, the rest are written without comparing.
        if (!changed) {
            const bool stored = Preferences::HasKey(GivenKey(slot)) ? Preferences::GetInt(GivenKey(slot)) == 1 : given;
            changed = stored != given;
        }
        Preferences::SetInt(GivenKey(slot), given ? 1 : 0);
    }
    if (changed)
        ClaimedStateChanged.SafeInvoke();
    if (row.dailyRewardDatas.size() == MirroredSlots)
        SaveSystem::SetString(SpecificKeys::WatchAndWinKey, GetZippedDatas(row), false, false);
    OnSavedWatchAdnWinProfile.SafeInvoke();
}

void WatchAndWinProfile::RemoveDailyRewards(const WatchAndWinDatas& row)
{
    Preferences::DeleteKey(EndOfTimeWatchEndWin);
    for (size_t slot = 0; slot < row.dailyRewardDatas.size(); ++slot)
        Preferences::DeleteKey(GivenKey(slot));
}

bool WatchAndWinProfile::IsClaimable()
{
    const size_t slots = GameData::GetDefaultWatchAndWinDatas().dailyRewardDatas.size();
    for (size_t slot = 0; slot < slots; ++slot)
        if (Preferences::GetInt(GivenKey(slot)) == 0)
            return true;
    return false;
}

std::string WatchAndWinProfile::GetZippedDatas(const WatchAndWinDatas& row)
{
    // The end time comes first, then one entry per slot, each led by a question mark: slot 0,
    // claimed, adds ?0GivenTimeWatchAndWinReward+, the integer type's name and _1.
    std::string zipped =
        fmt::format("{}+{}_{}", EndOfTimeWatchEndWin, PersitentDataTypeName::stringName, row.endOfTimeWatchAndWin);
    for (size_t slot = 0; slot < row.dailyRewardDatas.size(); ++slot)
        zipped += fmt::format("?{}+{}_{}", GivenKey(slot), PersitentDataTypeName::integerName,
                              row.dailyRewardDatas[slot].gived ? 1 : 0);
    return zipped;
}
