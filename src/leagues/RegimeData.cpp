/*
 * Looks up the regime that follows a given one, and prints one step of trophy progress as text.
 */
#include "leagues/RegimeData.h"

#include "data/GameData.h"
#include "data/racing/RegimeSettings.h"

#include <fmt/format.h>

// An unknown id and a regime with none after it both give nullopt.
std::optional<std::string> RegimeData::NextRegimeId() const
{
    for (const auto& regime : GameData::AllRegimes())
        if (regime->regimeId == regimeId && regime->IsHaveNextRegime)
            return regime->NextRegimeId;
    return std::nullopt;
}

std::string RegimeProgressData::ToString() const
{
    return fmt::format("{} {} {} {} {} {}", regimeId, oldTrophy, newTrophy, remainingTrophy, currentPointIndex,
                       currentTargetIndex);
}
