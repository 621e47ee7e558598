/*
 * Supplies tests with damaged values of several types, a way to run a check in a child process,
 * where a crash fails the check without ending the test program, and a fresh profile path for each
 * call.
 */
#include "support/Damage.h"

#include "support/Harness.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

const std::array<Damage, 6> Damages{{
    {"WrongType", {"many", 7, 0.5f}},
    {"Huge", {INT_MAX, 3e38f, "2147483647"}},
    {"Negative", {INT_MIN, -3e38f, "-1"}},
    {"Little", {-1, 0.0f, ""}},
    {"UnknownId", {99, 99.0f, "nobody"}},
    {"BrokenJson", {R"([{"a":)", R"([{"a":)", R"([{"cityId":"osoka1","stageIndex":)"}},
}};

bool PassesInAnotherProcess(const std::function<bool()>& run, const std::vector<std::string_view>& tolerated)
{
    // Output still buffered at the fork would be written twice, by parent and child.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        int errors = 0;
        Log::SetListener([&](Log::Level level, std::string_view line) {
            errors += level == Log::Level::Error &&
                      std::ranges::none_of(tolerated, [&](std::string_view start) { return line.starts_with(start); });
        });
        const bool passed = run() && errors == 0;
        std::fflush(nullptr);
        // Skips the exit handlers and static destructors inherited from the parent.
        _exit(passed ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}

std::filesystem::path NewProfile()
{
    // Counts from 1; only the path is made here, not the folder.
    static int count = 0;
    return TestFolder() / std::to_string(++count);
}
