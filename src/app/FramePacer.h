#pragma once

#include <chrono>

/// Holds a window's frames to the target rate, and measures them.
class FramePacer {
public:
    /// Sleeps until the next frame is due. Returns the seconds that frame stands for.
    float WaitForFrame();
    /// Forgets the time since the last frame.
    void Reset() { lastFrame = due = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    /// Time that has passed but that no frame has stood for yet.
    float owed = 0;
};

/// Runs and shows the window's frames, paced, until the player or the game asks to quit.
void RunWindowFrames();
