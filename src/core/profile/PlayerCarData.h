#pragma once

#include <string>
#include <vector>

enum class CarRarity;
enum class CarType;

/// One car as the player owns it, or could. A copy: a change counts once PlayerProfile::SavePlayerCarData has it.
struct PlayerCarData {
    static constexpr char NoCustomColor[] = "-1";

    PlayerCarData() = default;
    explicit PlayerCarData(std::string id) : carId(std::move(id)) {}

    /// A boss's car that the player can win; lists show it only once it has a card.
    bool isPlayerBossCar = false;
    /// Cards collected in all; 0 means not owned.
    int carCollectedAmount = 0;
    int collectableLevel = 0;
    float levelConfigMultiplier = 0;
    int raceCount = 0;
    bool isBosCar = false;
    std::string currentSkinId;
    std::string currentColorId;
    std::vector<std::string> openedSkinIds;
    std::vector<std::string> openedColorIds;
    float DefaultHandlingValue = 0;
    /// The custom paint as "RRGGBB", or NoCustomColor.
    std::string colorPicker;
    std::string carId;
    std::string carName;
    std::string carDesc;
    int carWon = 0;
    int carLost = 0;
    int carLevel = 0;
    ::CarRarity CarRarity{};

    bool isCollected() const { return carCollectedAmount > 0; }
    bool IsNewCar() const;
    bool IsColorPicker() const;
    std::vector<CarType> CarTypes() const;
    /// The level that the player sees: rarer cars start higher.
    int CarLevelView() const;
    bool isMaximumLevelReached() const;
    /// The rarity by the balance data; Rare for a car that it does not know.
    ::CarRarity playerCarRaretiyValue() const;
    int CollectedAmountAtThisLevel() const;
    int NeededCurrentLevelPassAmountOfCard() const;
    bool isUnlockable() const;

    /// One level's worth of performance. The caller raises `carLevel`.
    void GrowMultiplier() { levelConfigMultiplier += levelConfigMultiplier * GrowthPerLevel; }

    bool operator==(const PlayerCarData&) const = default;

private:
    static constexpr float GrowthPerLevel = 0.1f;
};
