#pragma once

#include <filesystem>
#include <string_view>

/// Runs the embedded services inside the game and delivers their answers at the start of each frame. Before Start they
/// already work, in memory: the clocks begin at a fixed date and move with the frames, and an ad is watched at once.
namespace ServiceHost {

struct Options {
    /// Holds the independent clock and the analytics log. It must exist.
    std::filesystem::path profileFolder;
    /// Several profiles may share it. Empty keeps the backend in memory.
    std::filesystem::path backendFile;
    /// For a seeded run: time moves only with the frames, and identifiers follow from Random::Seed, called before.
    bool fixedClock = false;
    /// Holds the device id; empty means the profile folder.
    std::filesystem::path deviceFolder;
};

void Start(const Options& options);
void Stop();

/// `name` is "backend", "database", "ads", "store" or "network"; false for any other.
bool SetUp(std::string_view name, bool up);
/// Moves the independent clock on.
void AdvanceClock(double hours);

} // namespace ServiceHost
