#pragma once

#include "core/profile/PlayerBoosterData.h"

#include <memory>
#include <string>
#include <vector>

struct BossScriptableObject;
struct CarConfig;
struct LeaderboardRacerInfo;

struct RacerCarSkinSettings {
    std::string skinId;
    /// An index into the preset's colours.
    int colorId = 0;
};

struct RacerCarColorSettings {
    std::string colorHexCode;
};

struct RacerCar {
    std::string racerCarId;
    /// The template's own, which lasts as long as the process. Null until the racer has been completed for a race.
    const CarConfig* carConfig = nullptr;
    /// From 1.
    int carLevel = 0;
    RacerCarSkinSettings raceCarSkinSettings;

    /// The preset's handling, grown by the level.
    float carHandling() const;
    /// The torque that the car races with.
    int RealTorque() const;
};

struct RaceResultOfRacer {
    int finishPole = 0;
    int startPole = 0;
    float gainedXp = 0;
    int gainedCoin = 0;
};

/// One participant of a race or a series. Held as a shared_ptr and compared by identity.
struct Racer {
    std::string racerId;
    /// The starting position; 1 is the front.
    int pollPosition = 0;
    int raceEndLootCoin = 0;
    std::string raceEndLootCar;
    int raceEndLootXp = 0;
    /// The finishing position of the last race.
    int resultPoll = 0;
    RacerCar racerCar;
    std::vector<PlayerBoosterData> AbilityDatas;
    int starCount = 0;
    std::string opponentProfile = "UnknownType";
    /// One for each finished race of the series.
    std::vector<RaceResultOfRacer> raceResults;
    bool isBossRacer = false;
    std::shared_ptr<BossScriptableObject> bossScriptableObject;
    /// The name, flag and trophies that are shown.
    std::shared_ptr<LeaderboardRacerInfo> leaderboardRacerInfo;
    int racerCurrentComboScore = 0;
    /// The combo's bonus coins.
    int coinCross = 1;

    int GetCurrentComboScore() const { return racerCurrentComboScore; }
    void SetCurrentComboScore(int score) { racerCurrentComboScore = score; }
};

using Racers = std::vector<std::shared_ptr<Racer>>;
