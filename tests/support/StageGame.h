#pragma once

#include "data/stages/MissionInfo.h"
#include "support/GameScreen.h"

class CarController;
class StageController;

/// The real game scene on a profile in memory that is past the onboarding and its lessons.
class StageGame : public GameScreen {
public:
    /// Arrives in the hub.
    explicit StageGame(int level = 1, int cups = 0);

    /// Presses the race button and gives the first input. The stage is the level's, unless one is given.
    void StartStage(std::optional<MissionInfo> definition = {});
    /// Moves the player to the front or the back of the field, and lets the stage's time run out.
    void EndStage(bool ahead);
    // A stage takes its time, so these two wait for their target first.
    void Tap(const std::string& name);
    bool Shows(const std::string& target, float timeout = 30);

    StageController& Stage();
    CarController& Player();
};

/// A minute on an empty road, without rivals, that any place wins.
MissionInfo EmptyStage();
