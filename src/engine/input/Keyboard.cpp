#include "engine/input/Keyboard.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <array>
#include <utility>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/keysym.h>
#endif

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

/// SDL has loaded the library already, and asks for its functions by name too, so that a game without X runs.
struct Xlib {
    int (*queryKeymap)(Display*, char*) = nullptr;
    KeyCode (*keysymToKeycode)(Display*, KeySym) = nullptr;

    static const Xlib& Get()
    {
        static const Xlib xlib = [] {
            Xlib loaded;
            if (void* library = SDL_LoadObject("libX11.so.6")) {
                loaded.queryKeymap = reinterpret_cast<decltype(queryKeymap)>(SDL_LoadFunction(library, "XQueryKeymap"));
                loaded.keysymToKeycode =
                    reinterpret_cast<decltype(keysymToKeycode)>(SDL_LoadFunction(library, "XKeysymToKeycode"));
            }
            return loaded;
        }();
        return xlib;
    }
};

/// What each key stands for on the layout, as the window's events name it. A layout that shifts the digits still has
/// their symbols on the keys where they are.
std::vector<std::pair<Key, KeySym>> Symbols()
{
    std::vector<std::pair<Key, KeySym>> symbols{
        {Key::Left, XK_Left},     {Key::Right, XK_Right},         {Key::Up, XK_Up},         {Key::Down, XK_Down},
        {Key::Return, XK_Return}, {Key::Return, XK_KP_Enter},     {Key::Escape, XK_Escape}, {Key::Space, XK_space},
        {Key::Tab, XK_Tab},       {Key::Backspace, XK_BackSpace}, {Key::Delete, XK_Delete}, {Key::Home, XK_Home},
        {Key::End, XK_End}};
    for (int letter = 0; letter < 26; ++letter)
        symbols.emplace_back(Key(int(Key::A) + letter), XK_a + letter);
    for (int digit = 0; digit < 10; ++digit)
        symbols.emplace_back(Key(int(Key::Digit0) + digit), XK_0 + digit);
    return symbols;
}

std::vector<Key> HeldOnX(Display* display)
{
    const Xlib& xlib = Xlib::Get();
    if (!xlib.queryKeymap || !xlib.keysymToKeycode)
        return {};
    // A bit for each of the server's key codes.
    std::array<char, 32> down{};
    xlib.queryKeymap(display, down.data());
    std::vector<Key> held;
    for (const auto& [key, symbol] : Symbols()) {
        const KeyCode code = xlib.keysymToKeycode(display, symbol);
        const bool isDown = code != 0 && (down[code / 8] & (1 << (code % 8))) != 0;
        if (isDown && (held.empty() || held.back() != key))
            held.push_back(key);
    }
    return held;
}

#endif

} // namespace

std::vector<Key> Keyboard::HeldNow(SDL_Window* window)
{
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!window || !SDL_GetWindowWMInfo(window, &system))
        return {};
#if defined(SDL_VIDEO_DRIVER_X11)
    if (system.subsystem == SDL_SYSWM_X11)
        return HeldOnX(system.info.x11.display);
#endif
    return {};
}
