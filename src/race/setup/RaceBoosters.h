#pragma once

#include "core/profile/PlayerBoosterData.h"

#include <vector>

/// What the race builders need to know about boosters.
namespace RaceBoosters {

inline constexpr size_t Slots = 3;
inline constexpr char Turbo[] = "turbo_1";
inline constexpr char Sleep[] = "sleep_1";
inline constexpr char Slick[] = "slick_1";

/// Copies of the player's records of those boosters, in the order of the balance data.
std::vector<PlayerBoosterData> Records(const std::vector<std::string>& ids);

} // namespace RaceBoosters
