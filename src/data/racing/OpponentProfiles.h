#pragma once

#include "data/cars/CarEnums.h"
#include "engine/assets/Assets.h"

/// One opponent's strength at one league level.
struct OP {
    int playerLevel = 0;
    int carLevel = 0;
    int boosterLevel = 0;
    /// Set when the row is drawn.
    std::string opponentProfileName;
    ::CarRarity CarRarity = ::CarRarity::Common;
    RECORD(OP, playerLevel, carLevel, boosterLevel, opponentProfileName, CarRarity)
};

struct OpponentProfile {
    std::vector<OP> opS;
    RECORD(OpponentProfile, opS)
};

struct OpponentProfiles : Asset {
    std::vector<OpponentProfile> opponentProfiles;

    /// Rows of exactly that level from `profileCount` different tables.
    std::vector<OP> GetRandomOpponentProfiles(int leagueLevel, int profileCount, const std::vector<CarType>&) const;
    /// The first row at or below that level from every table, however many are asked for.
    std::vector<OP> GetRandomBasicOpponentProfiles(int leagueLevel, int, const std::vector<CarType>&) const;

    RECORD(OpponentProfiles, opponentProfiles)
};
