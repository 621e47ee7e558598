#include "playtest/Frames.h"

#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"

#include <ctime>
#include <sys/resource.h>

namespace {

double SecondsOn(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

const double startedAt = SecondsOn(CLOCK_MONOTONIC);
std::vector<float> workMilliseconds;
int mostDrawCalls = 0;

void RunOne()
{
    // Time inside GL is wall time, so a drawn frame is measured on that clock too.
    const bool drawn = Renderer::IsDrawing();
    const auto work = [drawn] {
        return drawn ? SecondsOn(CLOCK_MONOTONIC) - Renderer::GlSeconds() : SecondsOn(CLOCK_THREAD_CPUTIME_ID);
    };
    const double before = work();
    FrameLoop::RunFrame(Frames::Length);
    if (drawn) {
        Display::Present();
        mostDrawCalls = std::max(mostDrawCalls, Renderer::DrawCalls());
    }
    workMilliseconds.push_back(float((work() - before) * 1000));
}

float WorkPercentile(size_t percent)
{
    std::vector<float> sorted = workMilliseconds;
    std::ranges::sort(sorted);
    return sorted.empty() ? 0 : sorted[sorted.size() * percent / 100];
}

/// FNV-1a over the saved values and the cars' poses.
std::uint64_t StateHash()
{
    std::string state;
    for (const std::string& key : Preferences::Keys())
        std::visit([&](const auto& value) { state += fmt::format("{}={};", key, value); }, *Preferences::Get(key));
    for (const Ref<Object>& car : Scenes::FindTagged("Car")) {
        const Vec3 p = car->Position();
        const Quat r = car->Rotation();
        state += fmt::format("{} {} {} {} {} {} {};", p.x, p.y, p.z, r.x, r.y, r.z, r.w);
    }
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : state)
        hash = (hash ^ std::uint8_t(byte)) * 0x100000001b3;
    return hash;
}

} // namespace

void Frames::Run(int count)
{
    for (int i = 0; i < count; ++i)
        RunOne();
}

void Frames::RunSeconds(float seconds)
{
    Run(Math::RoundToInt(seconds / Length));
}

bool Frames::RunUntil(const std::function<bool()>& condition, float timeout)
{
    for (int left = Math::RoundToInt(timeout / Length); !condition(); --left) {
        if (left <= 0)
            return false;
        RunOne();
    }
    return true;
}

void Frames::SaveShot(const std::string& file)
{
    if (!Display::HasGl())
        Display::OpenOffscreen(Display::Width(), Display::Height());
    Renderer::DrawNow();
    mostDrawCalls = std::max(mostDrawCalls, Renderer::DrawCalls());
    Display::SavePng(file);
}

std::string Frames::Summary()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const size_t frames = workMilliseconds.size();
    return fmt::format(
        "frames={} game_s={:.2f} cpu_s={:.3f} wall_s={:.3f} errors={} objects={} frame_cpu_ms_p99={:.3f} "
        "draw_calls_max={} rss_mb={} state={:016x}",
        frames, double(frames) / 60, SecondsOn(CLOCK_PROCESS_CPUTIME_ID), SecondsOn(CLOCK_MONOTONIC) - startedAt,
        Log::ErrorCount(), Object::LiveCount(), WorkPercentile(99), mostDrawCalls, usage.ru_maxrss / 1024, StateHash());
}
