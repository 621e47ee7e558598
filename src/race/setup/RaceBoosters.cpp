/*
 * Filters the full booster list by id: a wanted id without a record is silently dropped, and
 * naming an id twice adds nothing.
 */
#include "race/setup/RaceBoosters.h"

#include "data/GameData.h"
#include "engine/base/Lists.h"

#include <algorithm>

std::vector<PlayerBoosterData> RaceBoosters::Records(const std::vector<std::string>& ids)
{
    if (ids.empty())
        return {};
    std::vector<PlayerBoosterData> boosters = GameData::AllPlayerAbilityDatas();
    std::erase_if(boosters, [&](const auto& booster) { return !Lists::Contains(ids, booster.boosterID); });
    return boosters;
}
