#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

enum class FrontEnd { Stage, League };

struct LaunchOptions {
    FrontEnd frontEnd = FrontEnd::Stage;
    /// Empty means the front end's own, under $XDG_DATA_HOME/fivelane.
    std::filesystem::path profileFolder;
    /// With a seed the clocks start at a fixed date, and the same input gives the same game.
    std::optional<std::uint64_t> seed;
};

/// One run of the game, in a window or under a script: its profile, its services and its scenes.
class Game {
public:
    /// Opens the profile and starts the services, before the display is opened. Throws one line for the player when it
    /// cannot.
    explicit Game(LaunchOptions options);
    ~Game();
    Game(const Game&) = delete;

    /// Asks for the front end's first scene, which comes with the next frame.
    void Start();
};

struct ScreenSize {
    int width = 1280;
    int height = 720;

    /// Reads "1280x720"; throws for anything else.
    static ScreenSize Parse(const std::string& text);
    /// The league is a phone held upright: the largest 9:16 that fits 90% of the desktop's height, at most 720x1280.
    static ScreenSize PortraitWindow(int desktopHeight);
    /// What a front end starts with when no size is asked for, on a desktop of that height.
    static ScreenSize Default(FrontEnd frontEnd, int desktopHeight);
};
