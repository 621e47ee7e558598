#pragma once

#include "core/util/SeriazablePair.h"

/// One rival of a live event.
struct EventRacerData {
    std::string playerId;
    std::string playerName;
    std::string playerFlag;
    int playerTrophy = 0;
};

/// An opponent of an event race, as it is kept between two attempts at qualifying.
struct EventRaceProfileData {
    std::string racerId;
    std::string racerCarId;
    std::string opponentFlag;
    int opponentTrophy = 0;
    std::string opponentName;
    int pollPosition = 0;
    int racerCarLevel = 0;
    /// Booster ids, each with its level.
    PairList<std::string, int> booosterPairs;
};
