#include "services/clock/IndependentClock.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <ctime>
#include <fstream>

namespace IndependentClock {
namespace {

/// The file's bound is written this far ahead, so that it holds after a crash without a write on every reading.
constexpr TimeSpan BoundLead{2 * TimeSpan::TicksPerMinute};

/// Times are in ticks.
struct Memory {
    std::string bootId;
    std::int64_t timeAtBoot = 0;
    /// No later time has been handed out.
    std::int64_t bound = 0;
    RECORD(Memory, bootId, timeAtBoot, bound)
};

struct State {
    Machine machine;
    std::filesystem::path file;
    DateTime timeAtBoot;
    DateTime bound;
};

State& TheState()
{
    static State state;
    return state;
}

Memory Recall(const std::filesystem::path& file)
{
    std::string text;
    std::getline(std::ifstream(file), text);
    return Json::Parse<Memory>(text).value_or(Memory{});
}

void Remember(DateTime bound)
{
    State& state = TheState();
    state.bound = bound;
    if (state.file.empty())
        return;
    const std::filesystem::path draft = state.file.string() + ".new";
    const Memory memory{state.machine.bootId, state.timeAtBoot.Ticks(), bound.Ticks()};
    std::error_code error;
    if (std::ofstream(draft) << Json::Write(memory) << std::endl)
        std::filesystem::rename(draft, state.file, error);
    // A full disk leaves the draft cut short, or empty.
    std::filesystem::remove(draft, error);
}

} // namespace

DateTime Now()
{
    State& state = TheState();
    if (!state.machine.uptime)
        Start(ThisMachine(), {});
    const DateTime now = state.timeAtBoot + state.machine.uptime();
    if (now > state.bound)
        Remember(now + BoundLead);
    return now;
}

Machine ThisMachine()
{
    Machine machine;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> machine.bootId;
    machine.uptime = [] {
        // Unlike the monotonic clock, this one also counts the time asleep.
        timespec uptime{};
        clock_gettime(CLOCK_BOOTTIME, &uptime);
        return TimeSpan{uptime.tv_sec * TimeSpan::TicksPerSecond + uptime.tv_nsec / 100};
    };
    return machine;
}

void Start(Machine machine, const std::filesystem::path& file)
{
    const Memory memory = file.empty() ? Memory{} : Recall(file);
    const bool sameBoot = !machine.bootId.empty() && machine.bootId == memory.bootId;
    const DateTime timeAtBoot = sameBoot
                                    ? DateTime::FromTicks(memory.timeAtBoot)
                                    : std::max(DateTime::Now(), DateTime::FromTicks(memory.bound)) - machine.uptime();
    TheState() = {std::move(machine), file, timeAtBoot};
    Remember(TheState().timeAtBoot + TheState().machine.uptime() + BoundLead);
}

void Advance(TimeSpan span)
{
    const DateTime now = Now();
    span = std::max(span, TimeSpan{});
    TheState().timeAtBoot = TheState().timeAtBoot + span;
    Remember(now + span + BoundLead);
}

void Stop()
{
    Remember(Now());
    TheState().file.clear();
}

} // namespace IndependentClock
