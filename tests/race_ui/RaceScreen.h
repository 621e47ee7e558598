#pragma once

#include "race_ui/GamePlayUi.h"
#include "support/GameScreen.h"

/// The real game scene, for a player who has finished the onboarding and seen every lesson.
class RaceScreen : public testing::Test, protected GameScreen {
protected:
    RaceScreen();

    /// Loads the scene and sets that level's stage up, with exactly these boosters on the player's car.
    void SetUpStage(int level, const std::vector<std::string>& boosterIds = {});
    /// The same, and then the first touch.
    void StartStage(int level, const std::vector<std::string>& boosterIds = {});

    /// These tests look for texts rather than for targets.
    static bool Shows(std::string_view text) { return ShowsText(text); }

    Ref<GamePlayUi> ui;
};
