/*
 * Looks up one regime's levels in the progress asset, and gives an empty list when the asset does
 * not load.
 */
#include "core/profile/ProgressProfile.h"

#include "engine/base/Log.h"

std::vector<ProgressData> ProgressProfile::GetProgressData(const std::string& regimeId)
{
    const auto progress = Assets::Load<GameProgress>("Balance/Progress/GameProgress");
    Log::Debug("{}", progress ? "not null" : "null");
    return progress ? progress->GetProgressDatas(regimeId) : std::vector<ProgressData>{};
}
