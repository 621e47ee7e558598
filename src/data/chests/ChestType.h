#pragma once

/// Saves, the cloud's records and the balance tables name a kind by its name; the backend's title data by its number,
/// so a new kind goes at the end.
enum class ChestType { Bronze, Silver, Gold, Platinum, RaceChest, KeyChest, TutorialChest, WelcomeChest };

/// The last kind, where a reading of a kind's name stops looking.
inline constexpr ChestType LastChestType = ChestType::WelcomeChest;
