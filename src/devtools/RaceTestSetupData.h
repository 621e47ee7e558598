#pragma once

#include <string>
#include <vector>

/// The developer panel's test race. The lists have an entry for each racer.
struct RaceTestSetupData {
    std::string regimeName;
    std::string trackName;
    int lapCount = 0;
    int racerCount = 0;
    std::vector<std::string> carIds;
    /// Whether the racer uses boosters.
    std::vector<bool> abilityState;
    std::vector<int> pollPositions;

    bool operator==(const RaceTestSetupData&) const = default;
};
