#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "app/StartErrorPopup.h"
#include "engine/audio/AudioDevice.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Precompile.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"

#include <unistd.h>

namespace {

/// Closes the sound and the display on every way out, an error too: threads may still be compiling shaders, and the
/// compiler's exit handlers, which run before the display's own, would meet them and hide what went wrong.
struct ClosedAtEnd {
    ClosedAtEnd() = default;
    ClosedAtEnd(const ClosedAtEnd&) = delete;
    ~ClosedAtEnd()
    {
        AudioDevice::Close();
        Display::Close();
    }
};

void Play(const LaunchOptions& options, ScreenSize size, bool fullscreen)
{
    Game game(options);
    Display::OpenWindow("Fivelane", size.width, size.height, fullscreen);
    // The first stage's shaders take seconds to compile on software GL, beside all that comes before it.
    Precompile::BeginEarly();
    Renderer::SetDrawing(true);
    game.Start();
    // The splash goes up first, since a sound server can be slow to answer.
    FrameLoop::RunFrame(0);
    Display::Present();
    AudioDevice::Open();

    RunWindowFrames();
}

} // namespace

int main(int argc, char** argv)
{
    bool fullscreen = false;
    CommandLine line("Fivelane: a lane-racing game.");
    line.set_version_flag("--version", "Fivelane " + Device::AppVersion());
    line.add_flag("--fullscreen", fullscreen, "Fill the screen");
    line.add_flag("--debug-keys", Input::debugKeysAllowed, "Let the developers' keys reach the game");

    return line.Run(argc, argv, [&] {
        const ClosedAtEnd devices;
        const ScreenSize size = line.SizeOn(Display::DesktopHeight());
        try {
            Play(line.game, size, fullscreen);
        } catch (const std::exception& error) {
            // Started from a menu, the game has no terminal to say why it stopped. One that could not start says so in
            // a window of its own, and the system's box is left for where no window opens.
            if (!isatty(STDERR_FILENO) && (Display::Window() || !StartErrorPopup::ShowInWindow(
                                                                    error.what(), size.width, size.height, fullscreen)))
                Display::ShowError("Fivelane", error.what());
            throw;
        }
        return EXIT_SUCCESS;
    });
}
