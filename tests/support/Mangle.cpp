/*
 * Damages text for fuzz tests with edits drawn from a seeded stream, so a failing case can be run
 * again from its seed.
 */
#include "support/Mangle.h"

#include <array>

#include <gtest/gtest.h>

std::string Mangle(std::string text, RandomStream& random)
{
    static constexpr std::array Extremes{"2147483647", "-2147483648", "99999999999999999999", "1e39", "-",
                                         "nan",        "null"};
    const auto below = [&](size_t count) { return size_t(random.Range(0, int(count))); };
    // Positions are drawn from the text's current size, as earlier edits may have changed its
    // length.
    for (int edits = random.Range(1, 5); edits > 0; --edits) {
        const float kind = random.Value();
        // Half the patches are copied from the text, short ones four times as often as long; a
        // fifth are one random byte, and the rest are extremes.
        const std::string patch = kind < 0.5f   ? text.substr(below(text.size()), below(kind < 0.4f ? 3 : 30))
                                  : kind < 0.7f ? std::string(1, char(random.Next()))
                                                : Extremes[below(Extremes.size())];
        text.replace(below(text.size()), below(random.Value() < 0.8f ? 3 : 12), patch);
    }
    return text;
}

RandomStream FuzzStream(std::uint64_t seed)
{
    // Seed 7 with --gtest_random_seed=3 gives stream 10; without the flag it stays 7.
    return RandomStream(seed + std::uint64_t(GTEST_FLAG_GET(random_seed)));
}
