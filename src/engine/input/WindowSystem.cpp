#include "engine/input/WindowSystem.h"

#include "engine/input/Xlib.h"

#include <atomic>

namespace {

std::atomic<bool> gone = false;
std::atomic<bool> serverLost = false;

#if defined(SDL_VIDEO_DRIVER_X11)

Display* display = nullptr;
Window window = 0;
XErrorHandler previousError = nullptr;
XIOErrorHandler previousLoss = nullptr;

/// The errors about the window that is gone, and any after them, which the threads that drew in it may still meet, are
/// what is left of it. Any other is as fatal as it was.
int OnError(Display* server, XErrorEvent* error)
{
    // GL's own errors are an extension's.
    const bool aboutWindow =
        error->resourceid == window && (error->error_code == BadWindow || error->error_code == BadDrawable ||
                                        error->error_code >= FirstExtensionError);
    if (aboutWindow)
        gone = true;
    if (gone || !previousError)
        return 0;
    return previousError(server, error);
}

/// A program that ends the game's connection, as one that kills its window does, takes the window with it. The library
/// then ends the process, from within whatever asked it something, unless told otherwise by OnLossDone.
int OnLoss(Display*)
{
    serverLost = true;
    gone = true;
    return 0;
}

/// The library answers nothing more on that connection from now on, and the game ends as if the window were closed.
/// Expecting the process to end, the library has taken the connection's lock for the thread that met the loss and
/// keeps it: every other thread that then asks anything, the main one or one that compiles behind a stage, would wait
/// for it for ever.
void OnLossDone(Display* server, void*)
{
    if (const auto unlock = Xlib::Get().unlockDisplay)
        unlock(server);
}

#endif

} // namespace

void WindowSystem::Watch(SDL_Window* sdlWindow)
{
    gone = false;
    serverLost = false;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    const Xlib& xlib = Xlib::Get();
    if (!sdlWindow || !SDL_GetWindowWMInfo(sdlWindow, &system) || system.subsystem != SDL_SYSWM_X11 ||
        !xlib.setErrorHandler || !xlib.sync || !xlib.getGeometry || !xlib.setIoErrorHandler)
        return;
    display = system.info.x11.display;
    window = system.info.x11.window;
    // SDL's own handler, which goes on to the library's, which ends the process.
    previousError = xlib.setErrorHandler(&OnError);
    if (xlib.setIoErrorExitHandler) {
        previousLoss = xlib.setIoErrorHandler(&OnLoss);
        xlib.setIoErrorExitHandler(display, &OnLossDone, nullptr);
    }
#else
    (void)sdlWindow;
#endif
}

void WindowSystem::StopWatching()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    if (display) {
        const Xlib& xlib = Xlib::Get();
        // The errors of what was asked of the window as it closed are answered first.
        if (!serverLost)
            xlib.sync(display, False);
        xlib.setErrorHandler(previousError);
        if (xlib.setIoErrorExitHandler)
            xlib.setIoErrorHandler(previousLoss);
    }
    display = nullptr;
    window = 0;
    previousError = nullptr;
    previousLoss = nullptr;
#endif
    gone = false;
    serverLost = false;
}

bool WindowSystem::WindowExists()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    if (display && !gone) {
        Window root = 0;
        int x = 0, y = 0;
        unsigned int width = 0, height = 0, border = 0, depth = 0;
        if (!Xlib::Get().getGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth))
            gone = true;
    }
#endif
    return !gone;
}

bool WindowSystem::IsWindowGone()
{
    return gone;
}
