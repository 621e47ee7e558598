#pragma once

#include <string>

/// One booster as a racer holds it. A copy: a change counts once PlayerProfile::SavePlayerAbilityData has it.
struct PlayerBoosterData {
    static constexpr int MaximumLevel = 6;

    PlayerBoosterData() = default;
    explicit PlayerBoosterData(std::string id) : boosterID(std::move(id)) {}

    std::string boosterID;
    std::string boosterName;
    float abilityEffectDistance = 0;
    /// The cooldown, in seconds.
    float abilityRenewTime = 0;
    /// Seconds on its user.
    float abilityEffectTime = 0;
    float abilityEffectPower = 0;
    /// Cards collected in all.
    int abilityCollected = 0;
    int collectableLevel = 0;
    int boosterLevel = 0;
    float abilityEffectTimeAtOpponent = 0;
    int usedCount = 0;
    /// Uses left of a countable booster.
    int remainingAmount = 0;

    bool isCollected() const { return abilityCollected > 0; }
    bool isUnlockable() const;
    bool IsMaximumLevelReached() const { return boosterLevel == MaximumLevel; }
    int NeededAmountCollectedThisLevel() const;
    int CollectedAmountOfCardAtThisLevel() const;

    bool operator==(const PlayerBoosterData&) const = default;
};
