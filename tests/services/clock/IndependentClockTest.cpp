/*
 * Drives the clock with a made-up device time, uptime and boot id, to show that it counts by
 * uptime within one boot, survives restarts through its file and cleans up after a failed write.
 */
#include "services/clock/IndependentClock.h"

#include "support/Harness.h"

#include <csignal>

#include <sys/resource.h>

TEST(IndependentClock, IgnoresTheDeviceClockAndNeverRunsBackwards)
{
    const DateTime noon{2025, 6, 1, 12};
    // Static, because the lambdas below capture nothing and can still reach static variables.
    static DateTime device = noon;
    static double hoursUp = 3;
    DateTime::SetSource([] { return device; });
    const auto launch = [](const char* bootId) {
        IndependentClock::Start({bootId, [] { return TimeSpan::FromHours(hoursUp); }}, TestFolder() / "clock.json");
    };

    launch("first boot");
    device = noon.AddDays(30);
    hoursUp += 1;
    EXPECT_EQ(IndependentClock::Now(), noon.AddHours(1));

    IndependentClock::Advance(TimeSpan::FromHours(2));
    IndependentClock::Stop();
    hoursUp += 1;
    launch("first boot");
    // One hour running, two advanced and one while stopped make four.
    EXPECT_EQ(IndependentClock::Now(), noon.AddHours(4));

    // The game crashes, and the machine comes back with its clock set into the past.
    hoursUp += 1;
    const DateTime lastSeen = IndependentClock::Now();
    device = noon.AddDays(-30);
    hoursUp = 0;
    launch("second boot");
    EXPECT_GE(IndependentClock::Now(), lastSeen);
    EXPECT_LT(IndependentClock::Now(), lastSeen.AddMinutes(5));

    device = noon.AddDays(2);
    launch("third boot");
    // Two days past noon is later than the last time seen, so the device's clock is taken over.
    EXPECT_EQ(IndependentClock::Now(), device);
}

TEST(IndependentClock, AFileThatFindsNoRoomLeavesNoDraftBehind)
{
    const auto file = TestFolder() / "clock.json";
    // Without this, the signal sent on passing the size limit would end the process; ignored, the
    // write just fails.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Only the soft limit drops to 0; the kept hard limit lets it be raised again below.
    const rlimit full{0, unlimited.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    IndependentClock::Start({"a boot", [] { return TimeSpan::FromHours(1); }}, file);
    IndependentClock::Now();
    setrlimit(RLIMIT_FSIZE, &unlimited);
    IndependentClock::Stop();
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
}
