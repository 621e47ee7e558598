/*
 * Checks progress values on reading, not on writing: the setters store what they are given, and
 * the getters clamp numbers and replace an unknown boss id with the first.
 */
#include "menu/hub/LevelProfile.h"

#include "core/save/StoredValue.h"
#include "engine/base/Lists.h"
#include "menu/hub/RaceView.h"

namespace {

/// Keeps a damaged level from overflowing when it is raised.
constexpr int HighestLevel = 999'999;

const StoredInt StoredLevel{"PlayerCurrentLevel"};
const StoredInt StoredCups{"CupCount"};
const StoredText StoredBoss{"NextBeatBoss"};

} // namespace

int LevelProfile::CurrentLevel()
{
    // A stored 0 reads as 1, and 5,000,000 as 999,999.
    return std::clamp(StoredLevel.Get(), 1, HighestLevel);
}

void LevelProfile::SetCurrentLevel(int level)
{
    StoredLevel.Set(level);
}

int LevelProfile::CupCount()
{
    return std::clamp(StoredCups.Get(), 0, RaceView::CupsForBossRace);
}

void LevelProfile::SetCupCount(int count)
{
    StoredCups.Set(count);
}

std::string LevelProfile::NextBeatBoss()
{
    const std::string stored = StoredBoss.Get();
    // allBossIds must not be empty, since front() needs an element.
    return Lists::Contains(RaceView::allBossIds, stored) ? stored : RaceView::allBossIds.front();
}

void LevelProfile::SetNextBeatBoss(const std::string& bossId)
{
    StoredBoss.Set(bossId);
}
