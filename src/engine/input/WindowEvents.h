#pragma once

/// Passes what happens to the window on to Input, to the focus hooks and to Device::RequestQuit.
namespace WindowEvents {

/// Call once a frame. While the window is minimised it sleeps here; it then returns false, as the game is not to catch
/// up on that time.
bool Pump();

} // namespace WindowEvents
