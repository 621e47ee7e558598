#pragma once

#include "app/Game.h"
#include "playtest/Script.h"
#include "support/Harness.h"

/// The real game on a fresh profile, for tests that mix playtest's commands with looks behind the screen.
class ScriptedGame {
public:
    /// False when a command fails.
    [[nodiscard]] bool Play(const std::string& commands);
    static bool Shows(const std::string& target);

private:
    Game game{{.profileFolder = TestFolder(), .seed = 1}};
    Script script{game, 1};
};
