#pragma once

#include "engine/assets/Assets.h"

/// What one trophy level opens.
struct ProgressData {
    std::string LevelName;
    std::vector<std::string> OpenedTracks;
    std::vector<std::string> OpenedBoosters;
    std::vector<std::string> OpenedCars;
    std::vector<std::string> bossCarsToUncloks;
};

struct GameProgress : Asset {
    /// One entry for each authored trophy level.
    std::vector<ProgressData> GetProgressDatas(const std::string& regimeId) const;

    RECORD(GameProgress)
};

struct LP {
    int level = 0;
    int percentage = 0;
    RECORD(LP, level, percentage)
};

struct LevelUpPercentages : Asset {
    std::vector<LP> percetageValues;

    /// A level without a row takes the last one.
    int GetPercentageValueOfLevel(int level) const;

    RECORD(LevelUpPercentages, percetageValues)
};
