#pragma once

/// The key names of stored chests.
namespace LConstants {

inline constexpr char LootSeriazable[] = "*L";
inline constexpr char LootCount[] = "LootCount";

// These follow the prefix of a chest's group.
inline constexpr char LootId[] = "LootId";
inline constexpr char NewLootCoin[] = "NewLootCoin";
inline constexpr char LootDiamond[] = "lootDiamond";
inline constexpr char ChestType[] = "ChestType";
inline constexpr char NoCardAd[] = "NoCardAd";
inline constexpr char RewardTypeLoot[] = "RewardTypeLoot";
inline constexpr char NoDoubleLootWithAd[] = "noDoubleLootWithAd";
inline constexpr char IsLootClaimed[] = "IsLootClaimed";
inline constexpr char ExtraCoin[] = "ExtraCoin";

// These follow a chest's id and a card's place in its list.
inline constexpr char LootCarId[] = "carCardId";
inline constexpr char LootCarCount[] = "carCardCount";
inline constexpr char LootBoosterId[] = "boosterCardId";
inline constexpr char LootBoosterCount[] = "boosterCardCount";
inline constexpr char LootCountableBoosterId[] = "lootCountableBoosterId";
inline constexpr char LootCountableBoosterAmount[] = "lootCountableBoosterAmount";

} // namespace LConstants
