#pragma once

#include <functional>
#include <string>

/// Runs the game in frames of 1/60 s, as fast as it can, and keeps the figures of the run.
namespace Frames {

inline constexpr float Length = 1.0f / 60;

void Run(int count = 1);
void RunSeconds(float seconds);
/// False when `timeout` seconds pass before the condition holds.
bool RunUntil(const std::function<bool()>& condition, float timeout);
/// After that many more seconds of game time the process ends at once, as a SIGKILL ends it, whatever runs then.
void DieAfter(float seconds);
/// Draws the present frame, opening a display for it if there is none, and writes it as a PNG.
void SaveShot(const std::string& file);

/// The figures of the frames since the last report; docs/playtest.md explains them.
std::string Report();
/// The last line of a run.
std::string Summary();

} // namespace Frames
