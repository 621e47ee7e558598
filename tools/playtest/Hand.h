#pragma once

#include "engine/input/Input.h"

/// What a player can do. Each gesture runs the frames it takes.
namespace Hand {

void Press(Vec2 point, float seconds = 0);
void Drag(Vec2 from, Vec2 to, float seconds);
/// Across the middle of the screen; `direction` is -1 for left and 1 for right.
void Swipe(int direction);
void PressKey(Key key, float seconds = 0);
void Type(std::string_view text);

} // namespace Hand
