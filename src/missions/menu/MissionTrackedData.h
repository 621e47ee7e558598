#pragma once

#include <string>
#include <vector>

struct TrackedBoooster {
    std::string boosterId;
    int usedCount = 0;

    void IncrementBoosterUsage() { ++usedCount; }
};

/// What the player has done since a league race was set up. The lists of numbers have an entry for each race.
struct MissionTrackedData {
    std::vector<int> raceCount;
    std::vector<int> startPole;
    std::vector<int> finishPole;
    std::string usedCar;
    /// In order of first use.
    std::vector<TrackedBoooster> boosterUsed;

    void SetUsedCar(std::string car) { usedCar = std::move(car); }
};
