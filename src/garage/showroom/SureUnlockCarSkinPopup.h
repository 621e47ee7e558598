#pragma once

#include "core/profile/PlayerCarData.h"
#include "data/cars/CarLooks.h"
#include "engine/scene/Component.h"

class Image;
class Label;

/// Asks before a skin is bought with diamonds. The skin items buy at once, so nothing in the game shows it.
class SureUnlockCarSkinPopup : public Component {
    COMPONENT(SureUnlockCarSkinPopup, Component)

public:
    void SetSureUnclockCarSkinPopup(const PlayerCarData& playerCarData, const CarSkin& targetCarSkin);
    void OnPressedAcceptSkin();
    void OnPressedClose();

    Ref<Label> carTypeText, rarityText;
    Ref<Image> rarityImage, carImage;
    Ref<Label> neededDiamondText;

private:
    CarSkin carSkin;
    PlayerCarData playerCarData;
};

/// One car item of the showroom's car list: pressing it shows that car.
class ShowroomCarItem : public Component {
    COMPONENT(ShowroomCarItem, Component)

public:
    void OnPressed();
};
