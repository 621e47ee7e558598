#pragma once

#include <optional>
#include <string>

/// How the player stands in one regime, at the moment it was asked.
struct RegimeData {
    static constexpr int RegimeMaximumLevel = 15;

    std::string regimeId;
    int regimeTrophy = 0;
    int regimeReachedMaxLevel = 0;

    bool IsHaveNextRegime() const { return NextRegimeId().has_value(); }
    std::optional<std::string> NextRegimeId() const;
};

/// One step of a trophy gain, which ends at the first gift point or new level on its way.
struct RegimeProgressData {
    std::string regimeId;
    int oldTrophy = 0;
    int newTrophy = 0;
    /// What is left of the gain for later steps.
    int remainingTrophy = 0;
    /// The gift point before the one reached, and that one, counted through the whole table. A legend point is -1.
    int currentPointIndex = 0;
    int currentTargetIndex = 0;
    /// Set by the view when it shows a legend level.
    bool isBattlePass = false;

    std::string ToString() const;
};
