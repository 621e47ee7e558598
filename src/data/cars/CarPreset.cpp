/*
 * Reads a car's figures for display and builds the record of a newly owned car. Power, control and
 * mass come from the race template through TemplateCar, while handling comes from the preset's own
 * two bounds. SetRemoteConfig writes to both places, so figures taken before and after it can
 * differ.
 */
#include "data/cars/CarPreset.h"

#include "core/profile/PlayerCarData.h"
#include "core/util/Collections.h"
#include "data/GameData.h"
#include "data/remote/RemoteConfigs.h"
#include "engine/base/Lists.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "vehicles/physics/CarController.h"

DEFINE_RECORD(CarPreset, m_CarId, m_carName, m_Description, carRarity, carTypes, carTypeSprite, coinAmountForBuy,
              collectableLevel, bossCar, isPlayerBossCar, bossBelongToCity, defaualtHandligValue, HandlingAtMinLevel,
              HandlingAtMaxLevel, defaultPerkIds, carPrefab, m_CarPrefabForSelectMenu, m_CarPrefab, spriteMaterial,
              carSkins, carColors, m_AvailibleColors)

const CarSkin* CarPreset::FindSkin(std::string_view skinId) const
{
    return Lists::Find(carSkins, skinId, &CarSkin::skinId);
}

CarColorPreset CarPreset::GetRandomColor() const
{
    return ArrayExtensions::RandomChoice(m_AvailibleColors);
}

CarController& CarPreset::TemplateCar() const
{
    // Must run before the reference is handed out: callers keep reading the template through it,
    // and GetCarConfig returns a reference into the same object.
    m_CarPrefab.Source()->KeepPrototype();
    return *m_CarPrefab.Original();
}

const CarConfig& CarPreset::GetCarConfig() const
{
    return TemplateCar().CarConfig;
}

float CarPreset::GetPower() const
{
    return GetCarConfig().MaxMotorTorque;
}

float CarPreset::GetControl() const
{
    return GetCarConfig().MaxSteerAngle;
}

float CarPreset::GetMass() const
{
    return TemplateCar().GetComponent<Rigidbody>()->Mass();
}

float CarPreset::GetUIHandlingSliderValue(int carLevel) const
{
    // Progress counts from level 0, and the casts keep the division from being a whole-number one.
    // With a maximum level of 10 and bounds of 20 and 60, level 1 gives 20 + 40 * 0.1 = 24, a
    // slider value of 0.24. The clamp holds levels past the maximum at HandlingAtMaxLevel.
    const float progress = float(carLevel) / float(GameData::GetMaximumUpgradableLevelOfCar(carRarity));
    const float handling =
        HandlingAtMinLevel + (HandlingAtMaxLevel - HandlingAtMinLevel) * std::clamp(progress, 0.0f, 1.0f);
    return handling / UIMaxHandlingValueOverall;
}

float CarPreset::_GetUIHandlingLabelValue(int carLevel) const
{
    return GetUIHandlingSliderValue(carLevel) * UIMaxHandlingValueOverall;
}

std::string CarPreset::GetUIHandlingLabelValue(int carLevel) const
{
    return std::to_string(int(_GetUIHandlingLabelValue(carLevel)));
}

std::string CarPreset::GetHandlingValueNextLevelWillAdd(int carLevel) const
{
    // Subtracts the unrounded values and then drops the fraction, so 24 rising to 28 gives "4". At
    // the maximum level both values are clamped to the same handling and the text is "0".
    return std::to_string(int(_GetUIHandlingLabelValue(carLevel + 1) - _GetUIHandlingLabelValue(carLevel)));
}

PlayerCarData CarPreset::GetDefualtPlayerCarDataFromCarPreset() const
{
    PlayerCarData car(m_CarId);
    car.carName = m_carName;
    car.carDesc = m_Description;
    car.carLevel = 1;
    car.levelConfigMultiplier = 1;
    car.DefaultHandlingValue = defaualtHandligValue;
    car.isBosCar = bossCar;
    car.collectableLevel = collectableLevel;
    // A preset needs at least one skin and one colour, since at() throws std::out_of_range on an
    // empty list.
    car.currentSkinId = carSkins.at(0).skinId;
    car.openedSkinIds = {car.currentSkinId};
    car.currentColorId = carColors.at(0).carColorId;
    car.colorPicker = PlayerCarData::NoCustomColor;
    for (const CarColor& color : carColors)
        if (!color.defaultUnlockState)
            car.openedColorIds.push_back(color.carColorId);
    return car;
}

void CarPreset::SetRemoteConfig(const CarRemoteConfig& config)
{
    HandlingAtMinLevel = config.handlingatMin;
    HandlingAtMaxLevel = config.handlingAtMax;
    TemplateCar().CarConfig.MaxMotorTorque = config.maxMotorTorque;
}
