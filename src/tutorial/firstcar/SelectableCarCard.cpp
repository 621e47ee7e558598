/*
 * Fills a car card from the car's preset and level, and works out the speed and acceleration
 * figures from torque, wheel radius and top revs. A press only raises OnPressed with the card
 * itself; the highlight changes when the listener calls SetAsSelected or SetAsNotSelected.
 */
#include "tutorial/firstcar/SelectableCarCard.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerCarData.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/content/PerkScriptableObject.h"
#include "engine/base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tutorial/intro/TutorialTimelineController.h"
#include "vehicles/physics/CarController.h"

REFLECT(SelectableCarCard,
        FIELDS(carLevel, carHandling, carSpeed, carAcceleration, carName, perkInfo, carSprite, speedSlider,
               handlingSlider, accelerationSlider, perkImage, carTypeSprite, selected),
        HANDLERS(HandlePressed))

namespace {

int FigureOf(const std::string& text)
{
    // Text that does not parse as a number counts as 0 and gives an empty bar.
    return Text::ParseInt(text).value_or(0);
}

} // namespace

void SelectableCarCard::SetSelectableCarCards(const PlayerCarData& playerCarData)
{
    const std::shared_ptr<CarPreset> preset = GameData::RequiredCar(playerCarData.carId);
    carName->SetText(preset->CarName());
    carLevel->SetText(std::to_string(playerCarData.carLevel));

    const int skin = TutorialTimelineController::FirstCarSkinIndex(playerCarData.carId);
    // An index out of range, or a skin without a sprite, leaves the picture the card already has.
    if (skin >= 0 && skin < int(preset->carSkins.size()) && preset->carSkins[skin].skinSprite)
        carSprite->SetSprite(preset->carSkins[skin].skinSprite);

    const CarConfig& config = GameData::GetCarConfigWithId(preset->CarID());
    // The template must have at least one wheel collider, since the list is read without a check;
    // the last wheel's radius stands for the whole car.
    const float radius = preset->TemplateCar().GetComponentsInChildren<WheelCollider>().back()->radius;
    const float torque = float(GameData::GetLevelTorque(config.MaxMotorTorque, playerCarData.carLevel));
    // The cast drops the fraction, so 349.8 is shown as 349, and the bar is filled from 349 too.
    const int acceleration = int(GameData::GetCarAcceleration(torque, radius));
    const int speed = GameData::GetCarSpeed(torque, config.MaxRPM);

    carHandling->SetText(preset->GetUIHandlingLabelValue(playerCarData.carLevel));
    SetAccelerationTab(std::to_string(acceleration));
    SetSpeedTab(std::to_string(speed));
    SetHandlingTab(preset->GetUIHandlingSliderValue(playerCarData.carLevel));

    // Only the first default perk is shown. Without one, the perk's picture and text stay as they
    // are.
    if (!preset->DefaultPerkIds().empty()) {
        const std::string& perkId = preset->DefaultPerkIds().front();
        for (const auto& perk : GameData::GetAllPerks())
            if (perk->perkId == perkId)
                perkImage->SetSprite(perk->perkSprite);
        LocalizationController::GetTranslateText("Perks", perkId,
                                                 [this](const std::string& text) { perkInfo->SetText(text); });
    }
    carTypeSprite->SetSprite(preset->carTypeSprite);
}

void SelectableCarCard::SetSpeedTab(const std::string& speed)
{
    carSpeed->SetText(speed);
    // The bar is read back from the shown text, so the two agree: "250" gives 250 / 500 = 0.5.
    // Nothing here limits a figure above the full mark.
    speedSlider->SetFillAmount(float(FigureOf(speed)) / FullSpeedBar);
}

void SelectableCarCard::SetAccelerationTab(const std::string& acceleration)
{
    carAcceleration->SetText(acceleration);
    accelerationSlider->SetFillAmount(float(FigureOf(acceleration)) / FullAccelerationBar);
}

void SelectableCarCard::SetHandlingTab(float sliderValue)
{
    // Takes a ready fill value, unlike the other two tabs; the handling text is set separately in
    // SetSelectableCarCards.
    handlingSlider->SetFillAmount(sliderValue);
}

void SelectableCarCard::SetAsSelected()
{
    selected->SetActive(true);
}

void SelectableCarCard::SetAsNotSelected()
{
    selected->SetActive(false);
}

bool SelectableCarCard::IsSelected() const
{
    // The frame's active flag is the card's only record of being selected, so hiding the frame for
    // another reason would also deselect the card.
    return selected->IsActiveSelf();
}

void SelectableCarCard::HandlePressed()
{
    OnPressed.SafeInvoke(Ref<SelectableCarCard>(this));
}
