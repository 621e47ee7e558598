#pragma once

#include "data/leagues/GameProgress.h"

class ProgressProfile {
public:
    /// What each trophy level of the regime opens.
    static std::vector<ProgressData> GetProgressData(const std::string& regimeId);
};
