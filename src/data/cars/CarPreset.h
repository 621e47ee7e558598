#pragma once

#include "data/LockedContent.h"
#include "data/cars/CarEnums.h"
#include "data/cars/CarLooks.h"
#include "engine/scene/Template.h"

class CarController;
struct CarConfig;
struct CarRemoteConfig;
struct PlayerCarData;

/// One car as authored under "Balance/Cars".
struct CarPreset : LockedContent {
    static constexpr float UIMaxHandlingValueOverall = 100;

    std::string m_CarId;
    std::string m_carName;
    std::string m_Description;
    CarRarity carRarity = CarRarity::Common;
    std::vector<CarType> carTypes;
    std::shared_ptr<Sprite> carTypeSprite;
    int coinAmountForBuy = 0;
    /// The trophy level from which chests may hold its cards.
    int collectableLevel = 0;

    /// A league boss's car, which never drops from chests.
    bool bossCar = false;
    /// A stage boss's car, which the player can own after beating the boss.
    bool isPlayerBossCar = false;
    std::string bossBelongToCity;

    /// The steer help at level 1.
    float defaualtHandligValue = 0;
    /// Handling as shown, 0 to 100.
    float HandlingAtMinLevel = 0;
    float HandlingAtMaxLevel = 0;
    std::vector<std::string> defaultPerkIds;

    /// The body alone, which goes under a car's skin holder.
    Prefab<> carPrefab;
    Prefab<> m_CarPrefabForSelectMenu;
    /// The race car. Its CarConfig holds the torque.
    Prefab<CarController> m_CarPrefab;
    std::shared_ptr<Material> spriteMaterial;
    /// The first skin and the first colour are those of a new car.
    std::vector<CarSkin> carSkins;
    std::vector<CarColor> carColors;
    std::vector<CarColorPreset> m_AvailibleColors;

    const std::string& CarID() const { return m_CarId; }
    const std::string& CarName() const { return m_carName; }
    const std::string& Description() const { return m_Description; }
    const Prefab<CarController>& CarPrefab() const { return m_CarPrefab; }
    const Prefab<>& CarPrefabForSelectMenu() const { return m_CarPrefabForSelectMenu; }
    const std::vector<CarColorPreset>& AvailibleColors() const { return m_AvailibleColors; }
    const std::vector<std::string>& DefaultPerkIds() const { return defaultPerkIds; }

    /// Null for an id that the car does not have.
    const CarSkin* FindSkin(std::string_view skinId) const;
    CarColorPreset GetRandomColor() const;

    /// The race template's car, which is read as data: it is kept once built, and what it holds lasts for the process.
    CarController& TemplateCar() const;
    /// The template's own record, not a copy.
    const CarConfig& GetCarConfig() const;
    float GetPower() const;
    float GetControl() const;
    float GetMass() const;

    /// 0 to 1.
    float GetUIHandlingSliderValue(int carLevel) const;
    /// 0 to 100.
    float _GetUIHandlingLabelValue(int carLevel) const;
    std::string GetUIHandlingLabelValue(int carLevel) const;
    std::string GetHandlingValueNextLevelWillAdd(int carLevel) const;

    PlayerCarData GetDefualtPlayerCarDataFromCarPreset() const;
    /// Lasts until the process ends, and reaches every car made from the template afterwards.
    void SetRemoteConfig(const CarRemoteConfig& config);

    DECLARE_RECORD(CarPreset)
};
