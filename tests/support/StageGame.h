#pragma once

#include "data/stages/MissionInfo.h"
#include "support/GameScreen.h"

class CarController;
class Driver;
class StageController;

/// The real game scene on a profile in memory that is past the onboarding and its lessons.
class StageGame : public GameScreen {
public:
    /// Arrives in the hub.
    explicit StageGame(int level = 1, int cups = 0);

    /// Presses the race button and gives the first input. The stage is the level's, unless one is given.
    void StartStage(std::optional<MissionInfo> definition = {});
    /// From the hub or a result: goes to the hub, takes that car at that level and starts the stage in its own city.
    void StartStageIn(const std::string& carId, int carLevel, const MissionInfo& definition);
    /// Lets the driver play the stage to its end, declining extra time. Without one, nobody steers or fires.
    void PlayStage(Driver* driver);
    /// Moves the player to the front or the back of the field, and lets the stage's time run out.
    void EndStage(bool ahead);
    // A stage takes its time, so these two wait for their target first.
    void Tap(const std::string& name);
    bool Shows(const std::string& target, float timeout = 30);

    StageController& Stage();
    CarController& Player();

private:
    void PassResult();
};

/// A minute on an empty road, without rivals, that any place wins.
MissionInfo EmptyStage();
