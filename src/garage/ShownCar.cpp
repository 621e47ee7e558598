/*
 * Reads, saves and dresses the car selected in SpawnPoint. Nothing is cached here: the selected
 * id, the record and the spawned car are looked up on each call, so a step to another car needs no
 * update. Record hands out a copy, and a change to it lasts only once it is passed to Save.
 */
#include "garage/ShownCar.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/base/Text.h"
#include "garage/LockedCarVisualManager.h"
#include "race/setup/Racer.h"
#include "race/spawn/SpawnPoint.h"
#include "vehicles/physics/CarController.h"

const CarPreset& ShownCar::Preset()
{
    return *GameData::RequiredCar(SpawnPoint::currentSelectedCarId());
}

PlayerCarData ShownCar::Record()
{
    // The profile must hold a record for the selected car, owned or not.
    return PlayerProfile::GetPlayerCarData(Preset().m_CarId).value();
}

void ShownCar::Save(const PlayerCarData& record)
{
    PlayerProfile::SavePlayerCarData(record, true);
}

Ref<CarController> ShownCar::Controller()
{
    return SpawnPoint::Instance()->spawnedCar->GetComponent<CarController>();
}

void ShownCar::Dress(const CarSkin& skin, int colorId, const std::optional<std::string>& customColor)
{
    Controller()->SetCarSkin(skin, Preset(), {skin.skinId, colorId}, customColor);
}

void ShownCar::DressAsStored()
{
    const PlayerCarData record = Record();
    const CarSkin* stored = Preset().FindSkin(record.currentSkinId);
    // A stored skin id that the preset does not know falls back to the first skin, so a preset
    // needs at least one.
    const CarSkin& skin = stored ? *stored : Preset().carSkins.at(0);
    // A custom colour counts only on a skin that takes paint. On another it is passed over here
    // but stays in the record.
    const bool isCustom = skin.isColorable && record.IsColorPicker();
    Dress(skin, Text::ParseInt(record.currentColorId).value_or(0),
          isCustom ? std::optional(record.colorPicker) : std::nullopt);
}

Ref<LockedCarVisualManager> ShownCar::Lock()
{
    return SpawnPoint::Instance()->spawnedCar->GetComponentInChildren<LockedCarVisualManager>();
}

void ShownCar::ShowLock()
{
    if (const auto lock = Lock())
        lock->ShowLockVisual();
}
