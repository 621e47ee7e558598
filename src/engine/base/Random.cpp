/*
 * Produces repeatable random numbers from a 64-bit state, and keeps three separate streams for the
 * free functions and their callers. Until Seed is called the streams run from fixed seeds, so each
 * run gives the same numbers.
 */
#include "engine/base/Random.h"

std::uint64_t RandomStream::Next()
{
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value()
{
    // The top 24 bits fit a float exactly, so the largest result is 1 - 1/2^24 and rounding never
    // yields 1.
    return float(Next() >> 40) / (1 << 24);
}

int RandomStream::Range(int min, int max)
{
    // Widened first, since the distance between two ints can overflow an int.
    const std::int64_t span = std::int64_t(max) - min;
    if (span == 0)
        return min;
    // A top below `min` counts downwards: Range(5, 2) has a span of -3, steps of 0 to 2, and gives
    // 5, 4 or 3.
    const auto step = std::int64_t(Next() % std::uint64_t(std::abs(span)));
    return int(span > 0 ? min + step : min - step);
}

float RandomStream::Range(float min, float max)
{
    return min + (max - min) * Value();
}

Vec3 RandomStream::InsideUnitSphere()
{
    for (;;) {
        // Braces fix the order of the three draws as x, y, z; points outside the sphere are drawn
        // again, so the number of draws varies.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

namespace Random {
namespace {

RandomStream play{1};
RandomStream looks{2};
RandomStream sounds{3};

} // namespace

void Seed(std::uint64_t seed)
{
    RandomStream seeds{seed};
    for (RandomStream* stream : {&play, &looks, &sounds})
        *stream = RandomStream{seeds.Next()};
}

float Value()
{
    return play.Value();
}

int Range(int min, int max)
{
    return play.Range(min, max);
}

float Range(float min, float max)
{
    return play.Range(min, max);
}

RandomStream& Play()
{
    return play;
}

RandomStream& Looks()
{
    return looks;
}

RandomStream& Sounds()
{
    return sounds;
}

} // namespace Random
