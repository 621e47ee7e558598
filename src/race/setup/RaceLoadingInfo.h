#pragma once

#include <string>

/// What the loading screen says about the race.
struct RaceLoadingInfo {
    std::string trackName;
    /// Not a lap: the race's number in its series, from 1.
    int currentLap = 0;
};
