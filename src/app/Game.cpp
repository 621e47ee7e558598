#include "app/Game.h"

#include "app/SaveNotice.h"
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

} // namespace

Game::Game(LaunchOptions options)
{
    if (options.frontEnd == FrontEnd::League)
        throw std::runtime_error(
            "The league menu is not part of this version. Start without --front-end to play the stage game.");

    const bool ownFolder = !options.profileFolder.empty();
    const fs::path profile = ownFolder ? options.profileFolder : DataFolder() / Text::Lower(EnumName(options.frontEnd));
    Random::Seed(options.seed.value_or(std::random_device{}()));
    Preferences::Open(profile);
    Preferences::OnNotice.Set(&SaveNotice::Show);
    // A full disk must not bring the game down at its first picture.
    ShaderCache::TurnOffWhereThereIsNoRoom();
    // The front ends share one backend; a profile given by hand keeps its own, and so stays in one folder.
    ServiceHost::Start({.profileFolder = profile,
                        .backendFile = (ownFolder ? profile : DataFolder()) / "backend.db",
                        .fixedClock = options.seed.has_value()});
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
