/*
 * Draws a race's opponent count from the player's level row, or uses 6 when neither bound is above
 * zero.
 */
#include "data/racing/RacerCountPreset.h"

#include "data/Rows.h"
#include "engine/base/Random.h"

int RacerCountPreset::GetRacerCount(int playerLevel) const
{
    constexpr int CountOfBlankRow = 6;
    const RC& row = Rows::OfLevelOrLast(racerCountList, playerLevel);
    // The added 1 lets maxRacer itself be drawn.
    return row.minRacer > 0 || row.maxRacer > 0 ? Random::Range(row.minRacer, row.maxRacer + 1) : CountOfBlankRow;
}
