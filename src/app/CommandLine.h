#pragma once

#include "app/Game.h"

#include <cstdio>

#include <CLI/CLI.hpp>

/// The options that the game and playtest share. Only the two main files include this: the parser is slow to compile.
class CommandLine : public CLI::App {
public:
    explicit CommandLine(const std::string& description) : CLI::App(description)
    {
        add_option_function<std::string>(
            "--front-end",
            [this](const std::string& name) { game.frontEnd = name == "league" ? FrontEnd::League : FrontEnd::Stage; },
            "Which game to start; stage by default")
            ->check(CLI::IsMember({"stage", "league"}));
        add_option("--profile", game.profileFolder, "The folder of the saved game")->type_name("DIR");
        add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ScreenSize::Parse(text); },
            "The size of the picture in pixels")
            ->type_name("WxH");
    }

    /// Parses and runs the program. Whatever goes wrong becomes one line and a non-zero exit code.
    int Run(int argc, char** argv, const std::function<int()>& program)
    {
        try {
            parse(argc, argv);
            return program();
        } catch (const CLI::Success& answered) {
            return exit(answered);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return EXIT_FAILURE;
        }
    }

    /// The size asked for, or the front end's own on a desktop of that height.
    ScreenSize SizeOn(int desktopHeight) const
    {
        return size.value_or(ScreenSize::Default(game.frontEnd, desktopHeight));
    }

    LaunchOptions game;
    std::optional<ScreenSize> size;
};
