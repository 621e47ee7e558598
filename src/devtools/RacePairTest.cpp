/*
 * Turns one row of controls into a car id and a grid position that the test race reads.
 * SetRacePairTest must come first, since it supplies the regime and the highest position; SetAsId
 * may then lay saved values over it. Both end by calling the same handlers that the controls'
 * events call, so typed and restored values pass the same checks.
 */
#include "devtools/RacePairTest.h"

#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/racing/RegimeSettings.h"
#include "devtools/RaceSetupUI.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "vehicles/physics/CarController.h"

#include <fmt/format.h>

REFLECT(RacePairTest, FIELDS(carNameDropDown, pollPositionInputField, speedText, accelerationText, abilityToggle))

void RacePairTest::OnWake()
{
    carNameDropDown->OnValueChanged.Add(this, &RacePairTest::HandleCarChanged);
    pollPositionInputField->OnEndEdit.Add(this, &RacePairTest::HandlePollPositionEdited);
}

void RacePairTest::SetRacePairTest(std::shared_ptr<RegimeSettings> regime, int maxPoll, int currentPollPosition)
{
    selectedRegime = std::move(regime);
    // Must be set before the position is handled below, because the range check there reads it.
    maxPollPosition = maxPoll;
    std::vector<std::string> names;
    for (const auto& car : selectedRegime->AvailableCars())
        names.push_back(car->CarName());
    carNameDropDown->SetOptions(std::move(names));
    carNameDropDown->SetValueWithoutNotify(0);
    pollPositionInputField->SetText(std::to_string(currentPollPosition));
    pollPosition = currentPollPosition;
    HandleCarChanged(carNameDropDown->Value());
    HandlePollPositionEdited(pollPositionInputField->Text());
}

void RacePairTest::SetAsId(const std::string& savedCarId, bool ability, int savedPollPosition)
{
    abilityToggle->SetIsOn(ability);
    pollPositionInputField->SetText(std::to_string(savedPollPosition));
    const auto& cars = selectedRegime->AvailableCars();
    // The saved id is turned into a car, the car into its name, and the name into an option index.
    // If a step finds nothing, the selection stays and the handler below simply runs for it again.
    const auto car = std::ranges::find(cars, savedCarId, &CarPreset::CarID);
    if (car != cars.end()) {
        const auto& options = carNameDropDown->Options();
        const auto option = std::ranges::find(options, (*car)->CarName());
        if (option != options.end())
            carNameDropDown->SetValueWithoutNotify(int(option - options.begin()));
    }
    // The selection was changed without an event, so the handler is called by hand to bring carId
    // and the two labels in line.
    HandleCarChanged(carNameDropDown->Value());
    HandlePollPositionEdited(pollPositionInputField->Text());
}

bool RacePairTest::UsesBoosters() const
{
    return abilityToggle->IsOn();
}

void RacePairTest::HandleCarChanged(int index)
{
    const auto& cars = selectedRegime ? selectedRegime->AvailableCars() : std::vector<std::shared_ptr<CarPreset>>{};
    // The options were filled in the order of AvailableCars, so the option index is also the car's
    // index. With no regime the list is empty, and every index returns here with carId unchanged.
    if (index < 0 || index >= int(cars.size()))
        return;
    const CarPreset& car = *cars[size_t(index)];
    carId = car.CarID();
    const CarConfig& config = car.GetCarConfig();
    const auto wheels = car.TemplateCar().GetComponentsInChildren<WheelCollider>();
    // The radius comes from the last wheel found in the car's template, or is 0 for a template
    // without wheels.
    const float radius = wheels.empty() ? 0 : wheels.back()->radius;
    accelerationText->SetText(
        fmt::format("Acceleration =>{}", GameData::GetCarAcceleration(config.MaxMotorTorque, radius)));
    speedText->SetText(fmt::format("Speed =>{}", GameData::GetCarSpeed(config.MaxMotorTorque, config.MaxRPM)));
}

void RacePairTest::HandlePollPositionEdited(std::string text)
{
    const std::optional<int> value = Text::ParseInt(text);
    if (!value) {
        Log::Warning("Enter Numeric Value");
        FlashPollPosition();
        return;
    }
    // With four racers, 1 to 4 are accepted; 0 or 5 flashes the field, and pollPosition keeps its
    // last accepted value.
    if (*value < 1 || *value > maxPollPosition) {
        Log::Warning("Enter Value 1 and {}", maxPollPosition);
        FlashPollPosition();
        return;
    }
    pollPosition = *value;
}

void RacePairTest::FlashPollPosition()
{
    RaceSetupUI::Flash(*this, pollPositionInputField);
}
