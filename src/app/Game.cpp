#include "app/Game.h"

#include "app/SaveNotice.h"
#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/render/ShaderCache.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "online/ServiceHost.h"

#include <random>

namespace fs = std::filesystem;

namespace {

fs::path DataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "fivelane";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/fivelane";
    throw std::runtime_error("There is no home folder to save in: name one with --profile.");
}

/// The league's scenes in their build order, of those that the game has so far: 0 and 1 are fixed, and the watchdog
/// and the restart scene go back to 0.
std::vector<std::string> LeagueBuildList()
{
    std::vector<std::string> list;
    for (const char* name :
         {"GameSyncorizeScene", "MenuScene", "Tutorial", "IntersitialAdScene", "MemoryScene", "DestroyScene"})
        if (Resources::Locate(fmt::format("Scenes/{}.xml", name)))
            list.emplace_back(name);
    return list;
}

} // namespace

Game::Game(LaunchOptions options)
{
    const bool league = options.frontEnd == FrontEnd::League;
    const bool ownFolder = !options.profileFolder.empty();
    const fs::path profile = ownFolder ? options.profileFolder : DataFolder() / Text::Lower(EnumName(options.frontEnd));
    // The front ends share one backend; a profile given by hand keeps its own, and so stays in one folder.
    const fs::path shared = ownFolder ? profile : DataFolder();
    Random::Seed(options.seed.value_or(std::random_device{}()));
    Preferences::Open(profile);
    Preferences::OnNotice.Set(&SaveNotice::Show);
    // A full disk must not bring the game down at its first picture.
    ShaderCache::TurnOffWhereThereIsNoRoom();
    // The league's id outlives its save, as a phone's does a reinstall, so that the same account finds its cloud copy.
    ServiceHost::Start({.profileFolder = profile,
                        .backendFile = shared / "backend.db",
                        .fixedClock = options.seed.has_value(),
                        .deviceFolder = league ? shared : profile});
    if (league)
        Scenes::SetBuildList(LeagueBuildList());
    else
        Scenes::SetBuildList({"StageBoot", "Game"});
}

Game::~Game()
{
    Preferences::OnNotice.Clear();
    FrameLoop::Shutdown();
    ServiceHost::Stop();
    Preferences::Close();
}

void Game::Start()
{
    Scenes::Load(0);
}

ScreenSize ScreenSize::Parse(const std::string& text)
{
    constexpr int smallest = 200;
    constexpr int largest = 8192;
    const auto parts = Text::Split(text, 'x');
    const ScreenSize size{Text::ParseInt(parts.front()).value_or(0), Text::ParseInt(parts.back()).value_or(0)};
    if (parts.size() != 2 || std::min(size.width, size.height) < smallest ||
        std::max(size.width, size.height) > largest)
        throw std::runtime_error(
            fmt::format("--size takes a width and a height from {} to {}, such as 1280x720.", smallest, largest));
    return size;
}

ScreenSize ScreenSize::PortraitWindow(int desktopHeight)
{
    constexpr ScreenSize largest{720, 1280};
    constexpr float share = 0.9f;
    if (desktopHeight <= 0)
        return largest;
    const int height = std::min(largest.height, int(float(desktopHeight) * share));
    // Whole multiples of 9 by 16 keep the shape exact.
    const int step = std::max(1, height / 16);
    return {9 * step, 16 * step};
}

ScreenSize ScreenSize::Default(FrontEnd frontEnd, int desktopHeight)
{
    return frontEnd == FrontEnd::League ? PortraitWindow(desktopHeight) : ScreenSize{};
}
