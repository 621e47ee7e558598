/*
 * Steps the game by a fixed 1/60 s a frame and measures each step. Run, RunSeconds and RunUntil
 * all go through RunOne, which adds a frame's figures to wholeRun and to either inRaces or
 * betweenRaces. Report takes those two and empties them, while Summary reads wholeRun, which is
 * never reset. The tallies are plain globals without a lock, so frames have to be run from one
 * thread.
 */
#include "playtest/Frames.h"

#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "playtest/Timings.h"
#include "race/flow/GameController.h"
#include "race/stage/StageController.h"

#include <csignal>
#include <ctime>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr double SlowFrameMilliseconds = 25;
/// The target for a race frame's processor time outside GL.
constexpr double SlowWorkMilliseconds = 1.5;

/// A stage, or a league race from its countdown's end to the player's finish.
bool Racing()
{
    return StageController::IsStageRunning() ||
           (!StageController::Instance() && GameController::RaceIsStarted() && !GameController::RaceIsEnded());
}

double SecondsOn(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

/// The figures of some frames.
struct Tally {
    Timings wall;
    /// The main thread's processor time, which other programs on the machine disturb far less.
    Timings thread;
    /// The main thread's time outside GL, by the clock.
    Timings work;
    /// The same in its processor time.
    Timings workThread;
    // This and the next are the largest count of a single frame, not sums.
    int drawCalls = 0;
    int triangles = 0;
};

// Taken at static initialisation, so wall_s also covers the start-up before the first frame.
const double startedAt = SecondsOn(CLOCK_MONOTONIC);
Tally wholeRun;
// Since the last report.
Tally inRaces;
Tally betweenRaces;
/// Frames left before the process kills itself; none while negative.
int framesToLive = -1;

void CountDrawing(Tally& tally)
{
    tally.drawCalls = std::max(tally.drawCalls, Renderer::DrawCalls());
    tally.triangles = std::max(tally.triangles, Renderer::Triangles());
}

void RunOne()
{
    // Read before and after the step, since the step may start or end a race: either way the frame
    // counts as a race frame.
    const bool wasRacing = Racing();
    const double glBefore = Renderer::GlSeconds();
    const double glThreadBefore = Renderer::GlThreadSeconds();
    const double wallBefore = SecondsOn(CLOCK_MONOTONIC);
    const double threadBefore = SecondsOn(CLOCK_THREAD_CPUTIME_ID);
    FrameLoop::RunFrame(Frames::Length);
    // With 3 frames left, three frames finish and the fourth raises the signal, after its game
    // step and before it is presented. A negative count is never decremented, so it stays off.
    if (framesToLive >= 0 && framesToLive-- == 0)
        std::raise(SIGKILL);
    if (Renderer::IsDrawing())
        Display::Present();
    const double thread = (SecondsOn(CLOCK_THREAD_CPUTIME_ID) - threadBefore) * 1000;
    const double wall = (SecondsOn(CLOCK_MONOTONIC) - wallBefore) * 1000;
    const double gl = (Renderer::GlSeconds() - glBefore) * 1000;
    const double glThread = (Renderer::GlThreadSeconds() - glThreadBefore) * 1000;

    const bool racing = wasRacing || Racing();
    for (Tally* tally : {&wholeRun, racing ? &inRaces : &betweenRaces}) {
        tally->wall.Add(wall);
        tally->thread.Add(thread);
        // Time inside GL is wall time, so a drawn frame is measured on that clock too.
        tally->work.Add(Renderer::IsDrawing() ? wall - gl : thread);
        tally->workThread.Add(thread - glThread);
        CountDrawing(*tally);
    }
    if (thread > SlowFrameMilliseconds)
        Log::Debug("frame {} ({}) took {:.0f} ms of the main thread, from {:.3f} s of uptime", wholeRun.wall.Count(),
                   racing ? "race" : "no race", thread, wallBefore);
    else if (racing && thread - glThread > SlowWorkMilliseconds)
        Log::Debug("race frame {} took {:.2f} ms of the main thread outside GL, from {:.4f} to {:.4f} s of uptime",
                   wholeRun.wall.Count(), thread - glThread, wallBefore, wallBefore + wall / 1000);
}

double ResidentMebibytes()
{
    // The second field of statm is the resident pages; the first is read just to get past it. With
    // pages of 4096 bytes, 25600 of them give 100.
    double all = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> all >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// FNV-1a over the saved values and the cars' poses.
std::uint64_t StateHash()
{
    // Keys and cars are appended in the order they are returned, so the same values in another
    // order give another hash.
    std::string state;
    for (const std::string& key : Preferences::Keys())
        std::visit([&](const auto& value) { state += fmt::format("{}={};", key, value); }, *Preferences::Get(key));
    for (const Ref<Object>& car : Scenes::FindTagged("Car")) {
        const Vec3 p = car->Position();
        const Quat r = car->Rotation();
        state += fmt::format("{} {} {} {} {} {} {};", p.x, p.y, p.z, r.x, r.y, r.z, r.w);
    }
    std::uint64_t hash = 0xcbf29ce484222325;
    // The byte is made unsigned so that a negative char does not spread its sign over the upper
    // bits; the product wraps modulo 2^64.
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

void Frames::DieAfter(float seconds)
{
    framesToLive = Math::RoundToInt(seconds / Length);
}

void Frames::RunSeconds(float seconds)
{
    // Rounds to whole frames: 0.5 s runs 30, and less than half a frame runs none.
    Run(Math::RoundToInt(seconds / Length));
}

bool Frames::RunUntil(const std::function<bool()>& condition, float timeout)
{
    // The condition is tested before each frame and once after the last: 0.05 s gives 3 frames and
    // 4 tests, and a timeout of 0 a single test. Frames that the condition itself runs, as the one
    // in LeagueErrands::GoHome does, are not counted against the timeout.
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
    CountDrawing(wholeRun);
    Display::SavePng(file);
}

std::string Frames::Report()
{
    const Tally race = std::exchange(inRaces, {});
    const Tally rest = std::exchange(betweenRaces, {});
    // Not all of the line is since the last report: objects and resident_mb are as of now, and
    // wall_s and game_s cover the run so far.
    return fmt::format("race_frames={} race_fps={:.1f} race_ms_max={:.1f} race_thread_ms={:.2f} "
                       "race_thread_ms_max={:.1f} race_work_ms_p99={:.3f} race_work_cpu_ms_p99={:.3f} "
                       "other_ms_max={:.1f} other_thread_ms_max={:.1f} "
                       "draw_calls={} triangles={} objects={} resident_mb={:.1f} wall_s={:.3f} game_s={:.2f}",
                       race.wall.Count(), race.wall.Count() > 0 ? 1000 / race.wall.Mean() : 0, race.wall.Longest(),
                       race.thread.Mean(), race.thread.Longest(), race.work.Percentile(99),
                       race.workThread.Percentile(99), rest.wall.Longest(), rest.thread.Longest(),
                       std::max(race.drawCalls, rest.drawCalls), std::max(race.triangles, rest.triangles),
                       Object::LiveCount(), ResidentMebibytes(), SecondsOn(CLOCK_MONOTONIC) - startedAt,
                       double(wholeRun.wall.Count()) / 60);
}

std::string Frames::Summary()
{
    // On Linux ru_maxrss is the peak in KiB, so rss_mb is the most the process has held, where
    // Report's resident_mb is its present size.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const int frames = wholeRun.wall.Count();
    return fmt::format(
        "frames={} game_s={:.2f} cpu_s={:.3f} wall_s={:.3f} errors={} objects={} frame_cpu_ms_p99={:.3f} "
        "draw_calls_max={} rss_mb={} state={:016x}",
        frames, double(frames) / 60, SecondsOn(CLOCK_PROCESS_CPUTIME_ID), SecondsOn(CLOCK_MONOTONIC) - startedAt,
        Log::ErrorCount(), Object::LiveCount(), wholeRun.work.Percentile(99), wholeRun.drawCalls,
        usage.ru_maxrss / 1024, StateHash());
}
