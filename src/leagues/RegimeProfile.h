#pragma once

#include "leagues/RegimeData.h"

/// The player's trophies and levels in each regime.
class RegimeProfile {
public:
    static constexpr int MaxLevelOfRegime = 15;

    static int GetRegimeTrophy(const std::string& regimeId);
    static RegimeData GetRegimeData(const std::string& regimeId);
    static int GetRegimeTrophyLevel(int regimeTrophy);
    /// The trophy level of the street regime.
    static int PlayerLevel();
    /// The level that the player has been shown; 0 for a regime never read.
    static int GetReachedMaximumLevel(const std::string& regimeId);
};
