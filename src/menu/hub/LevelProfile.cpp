#include "menu/hub/LevelProfile.h"

#include "core/save/StoredValue.h"
#include "menu/hub/RaceView.h"

namespace {

const StoredInt StoredLevel{"PlayerCurrentLevel"};
const StoredInt StoredCups{"CupCount"};
const StoredText StoredBoss{"NextBeatBoss"};

} // namespace

int LevelProfile::CurrentLevel()
{
    return std::max(1, StoredLevel.Get());
}

void LevelProfile::SetCurrentLevel(int level)
{
    StoredLevel.Set(level);
}

int LevelProfile::CupCount()
{
    return StoredCups.Get();
}

void LevelProfile::SetCupCount(int count)
{
    StoredCups.Set(count);
}

std::string LevelProfile::NextBeatBoss()
{
    return StoredBoss.Get(RaceView::allBossIds.front());
}

void LevelProfile::SetNextBeatBoss(const std::string& bossId)
{
    StoredBoss.Set(bossId);
}
