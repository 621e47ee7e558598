#include "app/Game.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "playtest/Script.h"
#include "support/Harness.h"

#include <sstream>

// A new player's first ten races, the scripted first one included, with what a fair player does between them. The
// sanitizer build runs these too, so each seed is a test of its own.
using FirstLeagueRaces = testing::TestWithParam<std::uint64_t>;

TEST_P(FirstLeagueRaces, RunFromAFreshProfileBackToTheMenu)
{
    Game game({.frontEnd = FrontEnd::League, .profileFolder = TestFolder(), .seed = GetParam()});
    Script script(game, GetParam());
    std::istringstream commands("expect GameTutorialCompleted (unset)\nplay 10\nexpect GameTutorialCompleted Yes\n"
                                "until PlayButton 30");
    testing::internal::CaptureStdout();
    const bool played = script.Run(commands);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(played) << out;

    std::vector<std::string> races;
    for (const std::string& line : Text::Split(out, '\n'))
        if (line.starts_with("race "))
            races.push_back(line);
    ASSERT_EQ(races.size(), 10u) << out;
    for (const std::string& race : races)
        EXPECT_TRUE(race.starts_with("race league=") && race.find(" laps=") != std::string::npos) << race;
    // The fair player does something in the menu between its races.
    EXPECT_NE(out.find("\nmenu opened="), std::string::npos) << out;
    EXPECT_EQ(Scenes::ActiveName(), "MenuScene");
}

INSTANTIATE_TEST_SUITE_P(, FirstLeagueRaces, testing::Values(1, 2, 3),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });
