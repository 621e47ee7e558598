#pragma once

#include "app/Game.h"
#include "playtest/Script.h"
#include "support/GameScreen.h"

#include <sstream>

/// The real game on a fresh profile, for tests that mix playtest's commands with looks behind the screen.
class ScriptedGame : public GameScreen {
public:
    /// False when a command fails.
    [[nodiscard]] bool Play(const std::string& commands)
    {
        std::istringstream lines(commands);
        return script.Run(lines);
    }

private:
    Game game{{.profileFolder = TestFolder(), .seed = 1}};
    Script script{game, 1};
};
