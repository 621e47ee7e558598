#include "engine/input/Keyboard.h"

#include "engine/base/Text.h"
#include "engine/input/Xlib.h"

#include <array>
#include <cstring>
#include <string_view>
#include <utility>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/keysym.h>
#endif

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

/// What each key but the digits stands for on the layout, as the window's events name it.
std::vector<std::pair<Key, KeySym>> Symbols()
{
    std::vector<std::pair<Key, KeySym>> symbols{
        {Key::Left, XK_Left},     {Key::Right, XK_Right},         {Key::Up, XK_Up},         {Key::Down, XK_Down},
        {Key::Return, XK_Return}, {Key::Return, XK_KP_Enter},     {Key::Escape, XK_Escape}, {Key::Space, XK_space},
        {Key::Tab, XK_Tab},       {Key::Backspace, XK_BackSpace}, {Key::Delete, XK_Delete}, {Key::Home, XK_Home},
        {Key::End, XK_End}};
    for (int letter = 0; letter < 26; ++letter)
        symbols.emplace_back(Key(int(Key::A) + letter), XK_a + letter);
    return symbols;
}

/// The window's events name the digits by their place on the top row, whatever the layout puts there, and so are they
/// found here: by the server's names of those places, AE01 to AE10. 0 where the server does not name them.
std::array<KeyCode, 10> DigitPlaces(Display* display)
{
    const Xlib& xlib = Xlib::Get();
    std::array<KeyCode, 10> places{};
    if (!xlib.getMap || !xlib.getNames || !xlib.freeKeyboard)
        return places;
    XkbDescPtr keyboard = xlib.getMap(display, 0, XkbUseCoreKbd);
    if (!keyboard)
        return places;
    if (xlib.getNames(display, XkbKeyNamesMask, keyboard) == Success && keyboard->names && keyboard->names->keys)
        for (int code = keyboard->min_key_code; code <= keyboard->max_key_code; ++code) {
            const std::string_view name(keyboard->names->keys[code].name,
                                        strnlen(keyboard->names->keys[code].name, XkbKeyNameLength));
            const int place =
                name.size() == 4 && name.starts_with("AE") ? Text::ParseInt(name.substr(2)).value_or(0) : 0;
            if (place >= 1 && place <= 10)
                places[place % 10] = KeyCode(code);
        }
    xlib.freeKeyboard(keyboard, XkbAllComponentsMask, True);
    return places;
}

std::vector<Key> HeldOnX(Display* display)
{
    const Xlib& xlib = Xlib::Get();
    if (!xlib.queryKeymap || !xlib.keysymToKeycode)
        return {};
    // A bit for each of the server's key codes.
    std::array<char, 32> down{};
    xlib.queryKeymap(display, down.data());
    const auto isDown = [&](KeyCode code) { return code != 0 && (down[code / 8] & (1 << (code % 8))) != 0; };
    std::vector<Key> held;
    for (const auto& [key, symbol] : Symbols())
        if (isDown(xlib.keysymToKeycode(display, symbol)) && (held.empty() || held.back() != key))
            held.push_back(key);
    const std::array<KeyCode, 10> places = DigitPlaces(display);
    for (int digit = 0; digit < 10; ++digit)
        if (isDown(places[digit]))
            held.push_back(Key(int(Key::Digit0) + digit));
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
