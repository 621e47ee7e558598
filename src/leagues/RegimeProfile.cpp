#include "leagues/RegimeProfile.h"

#include "core/save/StoredValue.h"
#include "data/GameData.h"

#include <fmt/format.h>

namespace {

StoredInt Trophies(const std::string& regimeId)
{
    return {regimeId + "_regime_trophy", Storage::Mirrored};
}

StoredInt ReachedLevel(const std::string& regimeId)
{
    return {regimeId + "_reace_level", Storage::Mirrored};
}

/// Older saves have a key for each level reached.
StoredInt OldLevelMark(const std::string& regimeId, int level)
{
    return {fmt::format("{}_{}", ReachedLevel(regimeId).key, level)};
}

} // namespace

int RegimeProfile::GetRegimeTrophy(const std::string& regimeId)
{
    return Trophies(regimeId).GetOrCreate();
}

RegimeData RegimeProfile::GetRegimeData(const std::string& regimeId)
{
    return {regimeId, GetRegimeTrophy(regimeId), GetReachedMaximumLevel(regimeId)};
}

int RegimeProfile::GetRegimeTrophyLevel(int regimeTrophy)
{
    return GameData::GetLevelOfRegime(regimeTrophy);
}

int RegimeProfile::PlayerLevel()
{
    return GetRegimeTrophyLevel(GetRegimeTrophy(GameData::StreetRegimeId));
}

int RegimeProfile::GetReachedMaximumLevel(const std::string& regimeId)
{
    const StoredInt reached = ReachedLevel(regimeId);
    if (reached.Exists())
        return reached.Get();

    std::vector<int> oldLevels;
    for (int level = 1; level <= MaxLevelOfRegime; ++level)
        if (OldLevelMark(regimeId, level).Exists())
            oldLevels.push_back(level);

    if (oldLevels.size() >= 2) {
        reached.Set(oldLevels.back());
        for (const int level : oldLevels)
            OldLevelMark(regimeId, level).Delete();
    } else if (Trophies(regimeId).Exists()) {
        reached.Set(GetRegimeTrophyLevel(GetRegimeTrophy(regimeId)));
    }
    return reached.Get();
}
