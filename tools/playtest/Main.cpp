/*
 * Runs a script of playtest commands against the game and turns the outcome into the process's
 * exit code. The command line is parsed first, and its callback opens the script and hands it to
 * RunScript with the options and the screen size. There the game lives in an inner block, so it is
 * gone before the draw description is written, the display closed and the summary printed.
 */
#include "app/CommandLine.h"
#include "engine/base/Log.h"
#include "engine/render/Display.h"
#include "engine/render/Precompile.h"
#include "engine/render/Renderer.h"
#include "playtest/Frames.h"
#include "playtest/Script.h"
#include "playtest/TemporaryFolder.h"

#include <fstream>
#include <iostream>

namespace {

/// `describe` names the file that gets what the warm-ups drew.
int RunScript(std::istream& lines, LaunchOptions options, ScreenSize size, bool render, const std::string& describe)
{
    // Declared outside the game's block so that the folder outlives the game that keeps its
    // profile there. It stays empty when the options name a profile folder.
    std::optional<TemporaryFolder> temporary;
    if (options.profileFolder.empty())
        options.profileFolder = temporary.emplace().Path();

    bool passed = false;
    std::string summary;
    {
        Game game(options);
        // The size is set without --render too; only the offscreen display and the drawing depend
        // on that flag.
        Display::SetSize(size.width, size.height);
        if (render) {
            Display::OpenOffscreen(size.width, size.height);
            Renderer::SetDrawing(true);
            // As the game does; a run that writes the description down begins from nothing made.
            describe.empty() ? Precompile::BeginEarly() : Precompile::KeepDescription();
        }
        // Without --seed the script gets 0, while the game's own options keep the seed unset.
        passed = Script(game, options.seed.value_or(0)).Run(lines);
        summary = Frames::Summary();
    }
    if (!describe.empty()) {
        std::ofstream file(describe);
        if (!(file << Precompile::Description()))
            throw std::runtime_error("Cannot write " + describe);
    }
    Display::Close();
    std::cout << summary << std::endl;
    // A script that passes still fails the run when errors were logged: passed with one error
    // gives EXIT_FAILURE.
    return passed && Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    bool render = false;
    std::string script;
    std::string describe;
    CommandLine line("Plays Fivelane from a script; docs/playtest.md lists the commands.");
    line.footer("Commands, one to a line (docs/playtest.md says what each does):\n"
                "  wait S | until TARGET [S] | tap TARGET | hold TARGET S | swipe left|right\n"
                "  drag up|down|left|right SHARE [S]   a finger's stroke through the middle, SHARE of the screen\n"
                "  looks TARGET [SPRITE [S]]           prints the sprite it shows, or waits until it shows SPRITE\n"
                "  key NAME | type TEXT | screen | shot FILE | show PATH [YAW PITCH ZOOM SKY]\n"
                "  set KEY VALUE | print KEY | expect KEY VALUE | resize WxH | clock HOURS\n"
                "  service NAME up|down | play N [idle|sloppy] | monkey S | resources DIR | draw N | report NAME");
    line.add_option("--seed", line.game.seed, "Makes the run repeatable");
    line.add_flag("--render", render, "Draw every frame");
    line.add_option("--describe-draws", describe,
                    "With --render, writes what the warm-ups drew as the game keeps it for its first stage")
        ->type_name("FILE");
    line.add_option("script", script, "A file, or - for standard input")->required();

    return line.Run(argc, argv, [&] {
        // For "-" this tries to open a file of that name, and the result is ignored because
        // standard input is read instead. Any other script that cannot be opened throws before a
        // game is made.
        std::ifstream file(script);
        if (script != "-" && !file)
            throw std::runtime_error("Cannot read " + script);
        // A script sees the same picture on every machine: the league's default is its largest window.
        constexpr int tallDesktop = 1600;
        return RunScript(script == "-" ? std::cin : file, line.game, line.SizeOn(tallDesktop), render, describe);
    });
}
