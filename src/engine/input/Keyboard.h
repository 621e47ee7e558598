#pragma once

#include "engine/input/Input.h"

#include <vector>

struct SDL_Window;

namespace Keyboard {

/// The keys that the keyboard holds down at this moment, asked of the window system, which also knows of those pressed
/// while another window had the focus. None where it cannot tell.
std::vector<Key> HeldNow(SDL_Window* window);

} // namespace Keyboard
