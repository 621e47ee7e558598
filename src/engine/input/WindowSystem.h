#pragma once

struct SDL_Window;

/// What only the window system can tell of the game's window. Another program may destroy it: the window system then
/// tells the game only through errors, which would end it at once, and the driver, drawing into a window that is gone,
/// may crash.
namespace WindowSystem {

/// Once the window is open, on the thread that opened it.
void Watch(SDL_Window* window);
/// After the window is closed.
void StopWatching();
/// Asks the window system, which takes a round trip to it. Once it is false it stays so: from then on nothing may draw
/// into the window, or ask the window system about it.
bool WindowExists();
/// Whether the window was found gone, by WindowExists or by an error; it does not ask.
bool IsWindowGone();

} // namespace WindowSystem
