#pragma once

#include "engine/base/DateTime.h"

#include <filesystem>

/// The time for everything that pays after a wait. It takes the device's local time once after each boot and then
/// counts the machine's uptime, so setting the device's clock does not move it, and it never runs backwards across
/// restarts.
namespace IndependentClock {

DateTime Now();

struct Machine {
    /// Differs after every boot; empty when there is no telling.
    std::string bootId;
    std::function<TimeSpan()> uptime;
};
Machine ThisMachine();

/// Carries on from what `file` remembers. An empty path remembers nothing.
void Start(Machine machine, const std::filesystem::path& file);
void Advance(TimeSpan span);
void Stop();

} // namespace IndependentClock
