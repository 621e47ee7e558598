#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

#include <optional>
#include <stdexcept>
#include <string_view>

/// What a player of the league looks for and presses between its races, by the names of the controls.
namespace Fingertip {

/// How long a player reads what a press brought.
inline constexpr float ReadingSeconds = 0.5f;

/// The object is, or lies inside, one named `outer`.
bool IsWithin(const Object& object, std::string_view outer);
/// It could be pressed now.
bool Reachable(std::string_view name);
/// It is there, whether or not it could be pressed: a lesson's arrow, a screen's mark.
bool Shown(std::string_view name);
/// Presses it where it can be pressed and reads what comes; false, without waiting, when it cannot.
bool Tap(std::string_view name);
/// Waits up to `seconds` for it to be reachable, then presses it.
bool TapWhenThere(std::string_view name, float seconds);
/// Presses the first reachable control that is, or lies inside, an object named `outer`.
bool TapInside(std::string_view outer);
/// Presses the key if it would act at once, and reads what comes.
bool Press(Key key);
/// Waits up to `seconds` for the key to act, then presses it.
bool PressWhenItActs(Key key, float seconds);

/// The error of a player that waited in vain: it names the screen, by the topmost control that could be pressed, and
/// what was waited for. The screen's texts and controls are printed first.
std::runtime_error Stuck(std::string_view waitingFor);

} // namespace Fingertip
