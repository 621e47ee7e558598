#pragma once

#include "race/flow/GameEventController.h"

/// Sets up a stage on the endless road. The cars then stand until the player's first swipe.
class EndlessRoadEvent : public GameEventController {
public:
    void InitGameEvent() override;
    /// Fills the hand-over records, chooses the opponents and shows the stage's goal.
    void SetRaceSettings();
};
