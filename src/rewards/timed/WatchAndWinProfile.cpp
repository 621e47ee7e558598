#include "rewards/timed/WatchAndWinProfile.h"

#include "core/save/StoredValue.h"
#include "data/GameData.h"
#include "data/rewards/DailyRewardData.h"

bool WatchAndWinProfile::IsClaimable()
{
    const size_t slots = GameData::GetDefaultWatchAndWinDatas().dailyRewardDatas.size();
    for (size_t slot = 0; slot < slots; ++slot)
        if (StoredInt{std::to_string(slot) + "GivenTimeWatchAndWinReward"}.Get() == 0)
            return true;
    return false;
}
