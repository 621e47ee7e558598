#pragma once

#include "core/profile/PlayerBoosterData.h"
#include "core/profile/PlayerCarData.h"
#include "engine/base/Event.h"

#include <optional>

/// PlayerProfile: the cars and boosters. Each field is a local key; the backend gets them all as two packed tables.
class ProfileGarage {
public:
    inline static Event<PlayerCarData> OnPlayerCarDataChanged;
    inline static Event<PlayerBoosterData> OnPlayerBoosterDataChanged;

    /// The first read of a car stores its default record. Nothing for an id that the balance data lacks.
    static std::optional<PlayerCarData> GetPlayerCarData(const std::string& carId);
    static std::optional<PlayerCarData> GetDefaultPlayerCarData(const std::string& carId);
    static void SavePlayerCarData(const PlayerCarData& playerCarData, bool saveToCloud);
    static std::string GetSaveStringOfCars(const std::vector<PlayerCarData>& allPlayerCarData);

    /// As GetPlayerCarData. The effect values follow from the level.
    static std::optional<PlayerBoosterData> GetPlayerAbilityData(const std::string& abilityId);
    static void SavePlayerAbilityData(const PlayerBoosterData& playerAbilityData, bool saveToCloud);
    /// Always of the stored boosters, whatever is passed.
    static std::string GetSaveStringOfBoosters(const std::vector<PlayerBoosterData>& allPlayerAbilityDatas);

    // A car is new from a save that finds it without cards until a screen has shown it.
    static std::vector<std::string> GetListOfNewCars();
    static void SaveAsNewCar(const std::string& carId);
    static void RemoveNewCar(const std::string& carId);
    static bool IsNewCar(const std::string& carId);

    // An upgrade that has yet to be shown.
    static bool IsCarUpgradedNew(const std::string& carId);
    static void SetCarAsUpdated(const std::string& carId);
    static void DeleteUpdatedCard(const std::string& carId);

    // For saves from before card counts were totals.
    static bool IsOldCarDatasUpdated();
    static void SetIsOldCarDatasUpdated(bool value);
    static bool IsOldBoosterDatasUpdated();
    static void SetIsOldBoosterDatasUpdated(bool value);
};
