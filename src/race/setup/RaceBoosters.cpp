#include "race/setup/RaceBoosters.h"

#include "data/GameData.h"

#include <algorithm>

std::vector<PlayerBoosterData> RaceBoosters::Records(const std::vector<std::string>& ids)
{
    if (ids.empty())
        return {};
    std::vector<PlayerBoosterData> boosters = GameData::AllPlayerAbilityDatas();
    std::erase_if(boosters, [&](const auto& booster) { return std::ranges::count(ids, booster.boosterID) == 0; });
    return boosters;
}
