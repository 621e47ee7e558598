#pragma once

#include "engine/assets/Assets.h"

/// The opponents of a race at one player level; both bounds are included.
struct RC {
    int level = 0;
    int minRacer = 0;
    int maxRacer = 0;
    RECORD(RC, level, minRacer, maxRacer)
};

struct RacerCountPreset : Asset {
    std::vector<RC> racerCountList;

    int GetRacerCount(int playerLevel) const;

    RECORD(RacerCountPreset, racerCountList)
};
