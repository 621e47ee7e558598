#pragma once

#include "engine/base/Math.h"

#include <cstdint>

/// A sequence of numbers that is the same on every machine for the same seed.
class RandomStream {
public:
    explicit constexpr RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// 0 <= value < 1.
    float Value();
    /// The top is excluded; an empty range gives `min`.
    int Range(int min, int max);
    float Range(float min, float max);
    Vec3 InsideUnitSphere();

private:
    std::uint64_t state;
};

/// Play draws from the functions here. What is only seen or heard draws from its own stream, so that a game comes out
/// the same whether or not it is drawn.
namespace Random {

void Seed(std::uint64_t seed);
float Value();
/// The top is excluded; an empty range gives `min`.
int Range(int min, int max);
float Range(float min, float max);

RandomStream& Play();
RandomStream& Looks();
RandomStream& Sounds();

} // namespace Random
