#pragma once

#include "app/Game.h"
#include "playtest/Script.h"
#include "support/GameScreen.h"

#include <sstream>

/// The real game, for tests that mix playtest's commands with looks behind the screen.
class ScriptedGame : public GameScreen {
public:
    explicit ScriptedGame(const std::filesystem::path& profile = TestFolder(), std::uint64_t seed = 1,
                          FrontEnd frontEnd = FrontEnd::Stage)
        : game({.frontEnd = frontEnd, .profileFolder = profile, .seed = seed}), script(game, seed)
    {}

    /// False when a command fails.
    [[nodiscard]] bool Play(const std::string& commands)
    {
        std::istringstream lines(commands);
        return script.Run(lines);
    }

private:
    Game game;
    Script script;
};
