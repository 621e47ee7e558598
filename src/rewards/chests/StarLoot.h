#pragma once

#include "data/chests/LootData.h"

/// One occupied star-chest slot.
struct StarLoot {
    static constexpr char TimerNotStarted[] = "-";

    int index = 0;
    /// Where the chest was earned.
    std::string leagueName;
    /// From when it opens for free, as date-time text; or TimerNotStarted.
    std::string giveTime;
    LootData lootData;

    /// -1 for a kind that has no timer.
    int GetNeededHourForOPen() const;
    /// The price of opening it before its timer has been started.
    int GetNeededDiamondForOpen() const;
};
