#pragma once

/// The backend records that each hold a packed group of save keys.
namespace SpecificKeys {

inline constexpr char CarsSpecificKey[] = "*C";
inline constexpr char BoostersSpecificKey[] = "*B";
inline constexpr char MissionSpecificKey[] = "*M";
inline constexpr char TutorialSpecificKey[] = "*T";
inline constexpr char StarLootSpecificKey[] = "*SL";
inline constexpr char WatchAndWinKey[] = "*WW";
inline constexpr char DailyRewardKey[] = "*DR";
inline constexpr char DailyCoin[] = "*DC";
inline constexpr char DailyLoot[] = "*DL";
/// A tournament's prize, written by the backend.
inline constexpr char Prize[] = "*P";

} // namespace SpecificKeys
