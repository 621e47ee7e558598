#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

class Dropdown;
class InputField;
class Label;
class Toggle;
struct RegimeSettings;

/// One racer of the developers' test race: a car of the regime, a grid position and whether the racer fires boosters.
/// Row 0 is the player.
class RacePairTest : public Component {
    COMPONENT(RacePairTest, Component)

public:
    /// A fresh row among `maxPollPosition` racers, on the regime's first car.
    void SetRacePairTest(std::shared_ptr<RegimeSettings> regime, int maxPollPosition, int currentPollPosition);
    /// A saved row. A car the regime no longer has leaves the row's car as it was.
    void SetAsId(const std::string& savedCarId, bool ability, int savedPollPosition);
    bool UsesBoosters() const;
    /// The grid field turns red for a moment.
    void FlashPollPosition();

    Ref<Dropdown> carNameDropDown;
    Ref<InputField> pollPositionInputField;
    Ref<Label> speedText;
    Ref<Label> accelerationText;
    Ref<Toggle> abilityToggle;

    std::string carId;
    int pollPosition = 0;
    int maxPollPosition = 0;
    std::shared_ptr<RegimeSettings> selectedRegime;

private:
    void OnWake() override;
    void HandleCarChanged(int index);
    void HandlePollPositionEdited(std::string text);
};
