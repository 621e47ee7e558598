#include "app/Game.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "support/Harness.h"

#include <fstream>

TEST(LeagueLaunch, TheWindowIsTheLargestPortraitThatFitsTheDesktop)
{
    struct Case {
        int desktopHeight;
        ScreenSize expected;
    };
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
