#include "engine/base/Guid.h"

#include "engine/base/Random.h"

#include <random>

#include <fmt/format.h>

namespace Guid {
namespace {

RandomStream& Stream()
{
    static RandomStream stream = [] {
        std::random_device entropy;
        return RandomStream{std::uint64_t(entropy()) << 32 | entropy()};
    }();
    return stream;
}

} // namespace

std::string New()
{
    const std::uint64_t high = Stream().Next();
    const std::uint64_t low = Stream().Next();
    // The "4" and the top bits of the fourth group mark it as a random one.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       (low >> 48 & 0x3FFF) | 0x8000, low & 0xFFFF'FFFF'FFFF);
}

void Seed(std::uint64_t seed)
{
    Stream() = RandomStream{seed};
}

} // namespace Guid
