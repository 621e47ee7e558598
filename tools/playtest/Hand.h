#pragma once

#include "engine/input/Input.h"

/// What a player can do. Each gesture runs the frames it takes.
namespace Hand {

void Press(Vec2 point, float seconds = 0);
/// Moves a finger from one point to the other over `seconds`; it then rests there for `restSeconds` before it lifts,
/// as a finger that holds what it dragged, so that nothing coasts on.
void Drag(Vec2 from, Vec2 to, float seconds, float restSeconds = 0);
/// Through the middle of the screen, `share` of its width (a horizontal `direction`) or height (a vertical one), and
/// rests before it lifts.
void DragAcross(Vec2 direction, float share, float seconds);
/// Across the middle of the screen; `direction` is -1 for left and 1 for right.
void Swipe(int direction);
void PressKey(Key key, float seconds = 0);
/// Presses the key only where it would act at once, and otherwise looks on for as long: seeing nothing that the key
/// would press, a player does not press it into a changing screen, where it would wait for what comes.
void PressKeyIfItActs(Key key);
void Type(std::string_view text);

} // namespace Hand
