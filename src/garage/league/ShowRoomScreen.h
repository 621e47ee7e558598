#pragma once

#include "core/profile/PlayerCarData.h"
#include "engine/base/Event.h"
#include "menu/frame/BaseScreen.h"

#include <string>
#include <vector>

class Image;
class Label;

/// The car popup: one car at length. Until its stage is built it shows the car's picture, name and cards, and closes
/// back to where it was opened from.
class ShowRoomScreen : public BaseScreen {
    COMPONENT(ShowRoomScreen, BaseScreen)

public:
    void OpenScreen() override {}
    void CloseScreen() override {}

    void SetPopupCar(const PlayerCarData& playerCarData);
    void OnPressedClose();

    Ref<Image> carImage;
    Ref<Label> carNameText, levelText, cardsText;

    /// Raised with a car's id after the popup changed its record.
    Event<std::string> UpdatedCarCard;
    bool changedCar = false;
    bool selectedCarTabEnter = false;
    Ref<BaseScreen> targetScreen;
    std::vector<std::string> selectableCarsIds;

private:
    void OnDisable() override;

    PlayerCarData shown;
};
