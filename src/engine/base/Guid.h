#pragma once

#include <cstdint>
#include <string>

/// Random identifiers. They have a stream of their own, so making one never changes how a game plays out.
namespace Guid {

/// Such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
std::string New();
/// Makes the sequence repeatable. Without it every process gets another.
void Seed(std::uint64_t seed);

} // namespace Guid
