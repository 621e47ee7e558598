#pragma once

#include "app/Game.h"
#include "engine/scene/Scenes.h"
#include "online/startup/LoadingAnimation.h"
#include "playtest/Script.h"
#include "support/GameScreen.h"

#include <sstream>

/// The league as a player launches it, on this test's profile.
class League : public GameScreen {
public:
    explicit League(const std::filesystem::path& profile = TestFolder())
        : game({.frontEnd = FrontEnd::League, .profileFolder = profile, .seed = 1}), script(game, 1)
    {
        EXPECT_TRUE(Play("wait 0"));
    }

    [[nodiscard]] bool Play(const std::string& commands)
    {
        std::istringstream lines(commands);
        return script.Run(lines);
    }

    static bool InMenu() { return Scenes::ActiveName() == "MenuScene"; }
    static bool Restarting() { return Scenes::ActiveName() == "DestroyScene"; }

    /// Every state the bar has shown, gathered frame by frame until the menu comes.
    std::vector<std::string> StatesUntilTheMenu(float timeout)
    {
        std::vector<std::string> states;
        EXPECT_TRUE(RunUntil(
            [&] {
                if (const auto bar = Scenes::Find<LoadingAnimation>())
                    states = bar->stateList;
                return InMenu();
            },
            timeout));
        return states;
    }

private:
    Game game;
    Script script;
};
