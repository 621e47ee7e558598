/*
 * Decides from the stored time of the last share whether sharing pays, and keeps the count of free
 * rewards used.
 */
#include "core/profile/ZorvathsProfile.h"

#include "services/clock/IndependentClock.h"

namespace {

const StoredText LastShareTime{"LastShareTime"};
const StoredInt FreeRewardsUsed{"FirstRewarded"};
constexpr int HoursBetweenPaidShares = 24;

} // namespace

std::string ZorvathsProfile::GetLastShareTime()
{
    return LastShareTime.Get("-");
}

void ZorvathsProfile::SetLastShareTime(const std::string& value)
{
    LastShareTime.Set(value);
}

// A text that is no date, such as "-", pays. After a share at 10:00, the next pays from 10:00 a
// day later.
bool ZorvathsProfile::IsShareGiveCoin()
{
    const auto last = DateTime::TryParse(GetLastShareTime());
    return !last || (IndependentClock::Now() - *last).TotalHours() >= HoursBetweenPaidShares;
}

int ZorvathsProfile::IsFirstRewarded()
{
    return FreeRewardsUsed.Get();
}

void ZorvathsProfile::SetIsFirstRewarded(int value)
{
    FreeRewardsUsed.Set(value);
}
