#include "app/FramePacer.h"

#include "engine/device/Device.h"
#include "engine/input/WindowEvents.h"
#include "engine/render/Display.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

/// After a longer stall the game slows down rather than leaping ahead.
constexpr float LongestFrame = 0.1f;
constexpr int SlowestRate = 10;

} // namespace

float FramePacer::WaitForFrame()
{
    const float period = 1.0f / float(std::max(Time::TargetFrameRate(), SlowestRate));
    due =
        std::max(due + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(period)), Clock::now());
    std::this_thread::sleep_until(due);

    const Clock::time_point now = Clock::now();
    owed = std::min(owed + std::chrono::duration<float>(now - lastFrame).count(), LongestFrame);
    lastFrame = now;

    // The screen shows frames evenly even when the wake-ups jitter, so small differences are carried over.
    const float seconds = std::abs(owed - period) < period / 2 ? period : std::max(owed, period / 2);
    owed -= seconds;
    return seconds;
}

void RunWindowFrames()
{
    FramePacer pacer;
    while (!Device::QuitRequested()) {
        const float seconds = pacer.WaitForFrame();
        if (!WindowEvents::Pump())
            pacer.Reset();
        // The window may be gone, and the last frame is saved already.
        if (Device::QuitRequested())
            break;
        FrameLoop::RunFrame(seconds);
        Display::Present();
    }
}
