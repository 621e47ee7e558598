/*
 * Checks how the game starts as each of its two front ends: the window's default size, where the
 * save and the device id land on disk, and that playing one front end leaves the other's files
 * alone. The folder tests point XDG_DATA_HOME into the test's own folder before a Game is made, so
 * that default paths resolve there. The last test plays each start in a forked process and
 * compares snapshots of the save folders taken between the plays. What a child holds in memory is
 * lost when it ends, so its results come back through the exit status or a file.
 */
#include "app/Game.h"
#include "engine/device/Device.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "menu/hub/LevelProfile.h"
#include "playtest/Script.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

/// Every file under a folder, by its path within it, with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    // The iterator throws when the folder does not exist, so a play must have made it first.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            std::ostringstream bytes;
            // An empty file inserts nothing, which sets the stream's failbit but leaves the string
            // empty. A new stream for each file keeps that from reaching the next one.
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            files[fs::relative(entry.path(), folder).string()] = bytes.str();
        }
    return files;
}

/// The files that one of the two has and the other lacks, or has with other bytes.
std::vector<std::string> Differences(const std::map<std::string, std::string>& before,
                                     const std::map<std::string, std::string>& after)
{
    std::vector<std::string> names;
    for (const auto& [name, bytes] : before)
        if (const auto found = after.find(name); found == after.end() || found->second != bytes)
            names.push_back(name);
    // Only names new in `after` are left to add, so no name is listed twice: {a:1, b:2} against
    // {a:1, b:3, c:4} gives b, then c.
    for (const auto& [name, bytes] : after)
        if (!before.contains(name))
            names.push_back(name);
    return names;
}

/// Starts a front end on its own profile under $XDG_DATA_HOME, as the game is started with no --profile, and plays
/// the commands in a process of its own, as a player's next start of the game is. `check` runs there after them.
/// True when every command and the check passed and nothing logged an error.
bool PlayInItsOwnProcess(
    FrontEnd frontEnd, const std::string& commands, const std::function<bool()>& check = [] { return true; })
{
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        int errors = 0;
        // Set before the Game exists, so that errors logged while it starts are counted too.
        Log::SetListener([&errors](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) {
                ++errors;
                fmt::print(stderr, "logged an error: {}\n", line);
            }
        });
        bool passed = false;
        {
            // The block ends the Game before the errors are read, so one logged while it closes
            // down still fails the play.
            Game game({.frontEnd = frontEnd, .seed = 1});
            if (frontEnd == FrontEnd::League)
                Display::SetSize(720, 1280);
            std::istringstream lines(commands);
            passed = Script(game, 1).Run(lines) && check();
        }
        std::fflush(nullptr);
        // _exit runs none of the exit handlers and static destructors inherited from the test
        // runner. It flushes no stream either, hence the flush just before.
        _exit(passed && errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has not exited normally, so a crash counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace

TEST(LeagueLaunch, TheWindowIsTheLargestPortraitThatFitsTheDesktop)
{
    struct Case {
        int desktopHeight;
        ScreenSize expected;
    };
    // The window may take nine tenths of the desktop's height. 1080 allows 972, and the largest
    // multiple of 9x16 within that is 540x960; 768 allows 691 and gives 387x688. 1440 allows 1296,
    // enough for the full 720x1280. A height of 0 gets the full size as well.
    const Case cases[] = {
        {2160, {720, 1280}}, {1440, {720, 1280}}, {1080, {540, 960}}, {768, {387, 688}}, {0, {720, 1280}}};
    for (const Case& c : cases) {
        const ScreenSize size = ScreenSize::Default(FrontEnd::League, c.desktopHeight);
        EXPECT_EQ(std::pair(size.width, size.height), std::pair(c.expected.width, c.expected.height))
            << c.desktopHeight;
        EXPECT_LE(float(size.height), 0.9f * float(c.desktopHeight > 0 ? c.desktopHeight : 9999));
    }
    const ScreenSize stage = ScreenSize::Default(FrontEnd::Stage, 1080);
    EXPECT_EQ(std::pair(stage.width, stage.height), std::pair(1280, 720));
}

TEST(LeagueLaunch, TheDeviceIdOutlivesTheLeaguesSaveAndAGivenProfileKeepsItsOwn)
{
    const auto data = TestFolder() / "data";
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    {
        const Game game({.frontEnd = FrontEnd::League, .seed = 1});
        EXPECT_EQ(Scenes::NameOf(0), "GameSyncorizeScene");
        EXPECT_EQ(Scenes::NameOf(1), "MenuScene");
    }
    // The id lies one folder above the league's save, so it stays when the league folder goes.
    // With a given profile folder it lies inside that folder instead.
    EXPECT_TRUE(std::filesystem::exists(data / "fivelane/league/save.db"));
    EXPECT_FALSE(std::filesystem::exists(data / "fivelane/league/device-id"));
    std::string kept;
    std::ifstream(data / "fivelane/device-id") >> kept;
    EXPECT_EQ(kept, Device::UniqueId());

    const auto own = TestFolder() / "own";
    std::filesystem::create_directories(own);
    {
        const Game game({.frontEnd = FrontEnd::League, .profileFolder = own, .seed = 1});
    }
    EXPECT_TRUE(std::filesystem::exists(own / "device-id"));
}

TEST(LeagueLaunch, EachFrontEndKeepsItsOwnSaveWhileTheOtherPlays)
{
    const auto data = TestFolder() / "data";
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    const auto stage = data / "fivelane/stage";
    const auto league = data / "fivelane/league";

    int level = 0;
    // The child's level reaches this process through a file, kept outside `data` so that it is in
    // neither snapshot.
    ASSERT_TRUE(PlayInItsOwnProcess(FrontEnd::Stage, "set isOnboardingCompleted 1\nplay 2", [&] {
        std::ofstream(TestFolder() / "level") << LevelProfile::CurrentLevel();
        return true;
    }));
    // A file that cannot be read leaves 0 here, which the next check rejects.
    std::ifstream(TestFolder() / "level") >> level;
    ASSERT_GT(level, 0);
    const auto stageSave = Contents(stage);
    ASSERT_TRUE(stageSave.contains("save.db"));

    ASSERT_TRUE(PlayInItsOwnProcess(FrontEnd::League, R"(set GameTutorialCompleted Yes
set SelectedFirstCarId s_14
set s_14carId s_14
set s_14carCollected 1
set s_14Level 1
play 1)"));
    EXPECT_THAT(Differences(stageSave, Contents(stage)), testing::IsEmpty());
    const auto leagueSave = Contents(league);
    ASSERT_TRUE(leagueSave.contains("save.db"));

    // The stage game's career goes on where it stood, and a stage is played on it.
    EXPECT_TRUE(
        PlayInItsOwnProcess(FrontEnd::Stage, fmt::format("expect PlayerCurrentLevel {}\nplay 1", level), [level] {
            const bool wentOn = LevelProfile::CurrentLevel() >= level;
            if (!wentOn)
                fmt::print(stderr, "the stage game came back at level {} from {}\n", LevelProfile::CurrentLevel(),
                           level);
            return wentOn;
        }));
    EXPECT_THAT(Differences(leagueSave, Contents(league)), testing::IsEmpty());
    // This play must show in the stage's own save, which proves that the comparison can see a play
    // at all.
    EXPECT_THAT(Differences(stageSave, Contents(stage)), testing::Contains("save.db"));
}
