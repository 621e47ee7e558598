#pragma once

#include "engine/base/Reflect.h"

/// The name and flag that a racer wears. Held by shared_ptr and compared by identity: a rival holds the pool's own
/// record.
struct LeaderboardRacerInfo {
    std::string racerName = "Player";
    int trophy = 100;
    /// A country code in lower case.
    std::string flag = "us";
    RECORD(LeaderboardRacerInfo, racerName, trophy, flag)

    LeaderboardRacerInfo() = default;
    LeaderboardRacerInfo(std::string name, std::string flag, int trophy)
        : racerName(std::move(name)), trophy(trophy), flag(std::move(flag))
    {}
};
