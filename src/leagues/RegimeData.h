#pragma once

#include <string>

/// How the player stands in one regime, at the moment it was asked.
struct RegimeData {
    static constexpr int RegimeMaximumLevel = 15;

    std::string regimeId;
    int regimeTrophy = 0;
    int regimeReachedMaxLevel = 0;
};
