#pragma once

#include <string>
#include <vector>

/// A race as the profile can keep it. The lists have an entry for each opponent.
struct SummaryRaceInfo {
    std::string playerCarId;
    std::vector<std::string> opponentCarId;
    int lapCount = 0;
    std::string trackName;
    int racerCount = 0;
    bool lootOpened = false;
    std::string playerFlagName;
    std::string playerName;
    float raceCarTorque = 0;
    int playerPollPosition = 0;
    std::vector<float> opponentsCarConfig;
    std::vector<std::string> opponentRacerName;
    std::vector<int> opponentPoolPosition;
    std::vector<std::string> opponentFlagName;
    int lootCoin = 0;
};
