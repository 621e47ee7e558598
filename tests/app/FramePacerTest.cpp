#include "app/FramePacer.h"
#include "engine/scene/Time.h"

#include <chrono>
#include <ctime>
#include <numeric>
#include <thread>

namespace {

double ThreadSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

TEST(FramePacer, SleepsThroughTheWaitAndStandsForTheTimeThatPassed)
{
    Time::SetTargetFrameRate(30);
    FramePacer pacer;
    pacer.WaitForFrame();
    const auto start = std::chrono::steady_clock::now();
    const double startCpu = ThreadSeconds();
    constexpr int Frames = 15;
    std::vector<float> frames;
    for (int frame = 0; frame < Frames; ++frame)
        frames.push_back(pacer.WaitForFrame());
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const float shown = std::accumulate(frames.begin(), frames.end(), 0.0f);

    // A busy machine only lengthens the waits, so the frames cannot come faster than the target.
    EXPECT_GE(wall, (Frames - 1) / 30.0);
    // Nor slower: a wake-up that is late by less than half a frame still stands for one frame.
    std::ranges::nth_element(frames, frames.begin() + Frames / 2);
    EXPECT_EQ(frames[Frames / 2], 1.0f / 30);
    // Waiting in a loop would use the whole of the core.
    EXPECT_LT(ThreadSeconds() - startCpu, wall / 4);
    EXPECT_NEAR(shown, wall, 0.1);
}

TEST(FramePacer, SlowsTheGameAfterAStallInsteadOfLeapingAhead)
{
    Time::SetTargetFrameRate(60);
    FramePacer pacer;
    pacer.WaitForFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_LE(pacer.WaitForFrame(), 0.1f);

    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    pacer.Reset();
    EXPECT_LT(pacer.WaitForFrame(), 0.05f);
}

} // namespace
