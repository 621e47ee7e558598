#include "engine/input/WindowEvents.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/input/WindowSystem.h"
#include "engine/render/Display.h"
#include "engine/scene/Hooks.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace {

constexpr long MouseSource = -1;

Key KeyOf(SDL_Keysym symbol)
{
    // By place, so that the digits work on a layout that shifts them.
    if (symbol.scancode >= SDL_SCANCODE_1 && symbol.scancode <= SDL_SCANCODE_0)
        return Key(int(Key::Digit0) + (symbol.scancode - SDL_SCANCODE_1 + 1) % 10);
    if (symbol.sym >= SDLK_a && symbol.sym <= SDLK_z)
        return Key(int(Key::A) + symbol.sym - SDLK_a);
    if (symbol.sym == SDLK_KP_ENTER)
        return Key::Return;
    if (symbol.sym == SDLK_AC_BACK)
        return Key::Escape;
    return ParseKey(SDL_GetKeyName(symbol.sym)).value_or(Key::None);
}

/// From shares of the window, measured from its top left.
Vec2 ScreenPoint(float x, float y)
{
    return Vec2{x, 1 - y} * Display::Size();
}

Vec2 MousePoint(int x, int y)
{
    int width = 1, height = 1;
    SDL_GetWindowSize(Display::Window(), &width, &height);
    return ScreenPoint(float(x) / float(width), float(y) / float(height));
}

/// The window lets go of the keys that are held as it loses the focus, just before it says so.
bool IsFocusGoing()
{
    std::array<SDL_Event, 16> waiting{};
    const int count =
        SDL_PeepEvents(waiting.data(), int(waiting.size()), SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    return std::any_of(waiting.begin(), waiting.begin() + std::max(count, 0),
                       [](const SDL_Event& event) { return event.window.event == SDL_WINDOWEVENT_FOCUS_LOST; });
}

/// The keys that the keyboard still held as the window got the focus back, until the window tells of them again. Their
/// presses ended as the focus went, and the window has forgotten them: it reports the next repeat of such a key as a
/// new press, and, where keys do not repeat, never reports its release.
std::vector<Key> heldAcross;

void HandleFocus(bool hasFocus)
{
    heldAcross.clear();
    if (hasFocus) {
        heldAcross = Keyboard::HeldNow(Display::Window());
        for (const Key key : heldAcross)
            InputFeed::KeyHeld(key);
    } else {
        InputFeed::ReleaseAll();
    }
    Hooks::SendFocus(hasFocus);
}

/// From its first event on, the window knows of the key again and reports its release itself.
Key Known(Key key)
{
    std::erase(heldAcross, key);
    return key;
}

void LetGoOfKeysHeldAcross()
{
    if (heldAcross.empty())
        return;
    const std::vector<Key> held = Keyboard::HeldNow(Display::Window());
    std::erase_if(heldAcross, [&](Key key) {
        if (std::ranges::find(held, key) != held.end())
            return false;
        InputFeed::KeyUp(key);
        return true;
    });
}

void Handle(const SDL_Event& event)
{
    const bool isLeftButton = event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID;
    switch (event.type) {
    case SDL_QUIT: return Device::RequestQuit();
    case SDL_KEYDOWN: return InputFeed::KeyDown(Known(KeyOf(event.key.keysym)));
    case SDL_KEYUP: return InputFeed::KeyUp(Known(KeyOf(event.key.keysym)), IsFocusGoing());
    case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
    case SDL_MOUSEWHEEL: return InputFeed::Scroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
        return InputFeed::FingerDown(ScreenPoint(event.tfinger.x, event.tfinger.y), event.tfinger.fingerId);
    case SDL_FINGERMOTION:
        return InputFeed::FingerMove(ScreenPoint(event.tfinger.x, event.tfinger.y), event.tfinger.fingerId);
    case SDL_FINGERUP: return InputFeed::FingerUp(event.tfinger.fingerId);
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            InputFeed::FingerMove(MousePoint(event.motion.x, event.motion.y), MouseSource);
        return;
    case SDL_MOUSEBUTTONDOWN:
        if (isLeftButton)
            InputFeed::FingerDown(MousePoint(event.button.x, event.button.y), MouseSource);
        return;
    case SDL_MOUSEBUTTONUP:
        if (isLeftButton)
            InputFeed::FingerUp(MouseSource);
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            HandleFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        return;
    }
}

bool IsMinimised()
{
    return (SDL_GetWindowFlags(Display::Window()) & SDL_WINDOW_MINIMIZED) != 0;
}

} // namespace

bool WindowEvents::Pump()
{
    SDL_Event event{};
    while (SDL_PollEvent(&event))
        Handle(event);
    // A window that another program destroyed ends the game as if it had been closed, before anything draws in it.
    if (!WindowSystem::WindowExists()) {
        Device::RequestQuit();
        return true;
    }
    LetGoOfKeysHeldAcross();
    if (!IsMinimised())
        return true;
    while (IsMinimised() && !Device::QuitRequested() && SDL_WaitEvent(&event))
        Handle(event);
    return false;
}
