#pragma once

#include "core/util/SeriazablePair.h"

/// How the player's run through one city stands.
struct PlayerCityProfileData {
    std::string cityId;
    /// Booster ids and the amounts kept for the run.
    std::vector<SeriazablePair<std::string, int>> boosters;
    float health = 0;
    int remainingAmountRestart = 0;
    int stageIndex = 0;

    bool operator==(const PlayerCityProfileData&) const = default;
    RECORD(PlayerCityProfileData, cityId, boosters, health, remainingAmountRestart, stageIndex)
};

class PlayerCityProfile {
public:
    /// Nothing when the record is missing or unreadable.
    static std::optional<PlayerCityProfileData> GetPlayerCityProfile(const std::string& cityId);
    static void SavePlayerCityProfileData(const PlayerCityProfileData& data);
    static void DeleteCityProfile(const std::string& cityId);
};
