#pragma once

#include "engine/input/Input.h"
#include "race_ui/GamePlayUi.h"
#include "support/Harness.h"

/// The real game scene, for a player who has finished the onboarding and seen every lesson.
class RaceScreen : public testing::Test {
protected:
    RaceScreen();

    /// Loads the scene and sets that level's stage up, with exactly these boosters on the player's car.
    void SetUpStage(int level, const std::vector<std::string>& boosterIds = {});
    /// The same, and then the first touch.
    void StartStage(int level, const std::vector<std::string>& boosterIds = {});

    /// Whether a text with this in it is on the screen, in whatever case.
    static bool Shows(std::string_view text);
    static bool CanReach(std::string_view name);
    static void Hold(std::string_view name);
    static void Release();
    static void Tap(std::string_view name);
    static void Press(Key key);

    Ref<GamePlayUi> ui;
};
