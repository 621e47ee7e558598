/*
 * Fills a car's card from the player's stored data and the car's preset. The engine torque is
 * first raised to the car's level, and both top speed and acceleration are worked out from that
 * figure.
 */
#include "vehicles/looks/CarSelectObjectView.h"

#include "core/profile/PlayerCarData.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "vehicles/physics/CarController.h"

REFLECT(CarSelectObjectView, FIELDS(carImage, carNameText, topSpeedText, accelerationText, handlingText),
        OPTIONAL(checkImage))

void CarSelectObjectView::CarSelectObject(const PlayerCarData& playerCarData)
{
    const std::shared_ptr<CarPreset> preset = GameData::FindCar(playerCarData.carId);
    // An unknown car leaves the card and selectedCarID as they were.
    if (!preset)
        return;
    selectedCarID = playerCarData.carId;
    carNameText->SetText(preset->CarName());

    carImage->SetSprite(GameData::GetCarSprite(selectedCarID, playerCarData.currentSkinId));
    carImage->SetMaterial(GameData::GetSpriteColor(preset, playerCarData));

    const CarConfig& config = preset->GetCarConfig();
    const float torque = float(GameData::GetLevelTorque(config.MaxMotorTorque, playerCarData.carLevel));
    // The last wheel collider found on the template stands for all of them, so the template needs
    // at least one.
    const float radius = preset->TemplateCar().GetComponentsInChildren<WheelCollider>().back()->radius;
    topSpeedText->SetText(std::to_string(GameData::GetCarSpeed(torque, config.MaxRPM)));
    // The cast drops the fraction: 7.9 is shown as 7.
    accelerationText->SetText(std::to_string(int(GameData::GetCarAcceleration(torque, radius))));
    handlingText->SetText(preset->GetUIHandlingLabelValue(playerCarData.carLevel));
}
