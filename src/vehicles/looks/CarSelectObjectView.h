#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
struct PlayerCarData;

/// A car's card in a list: its name, picture and figures.
class CarSelectObjectView : public Component {
    COMPONENT(CarSelectObjectView, Component)

public:
    void CarSelectObject(const PlayerCarData& playerCarData);

    Ref<Image> carImage;
    Ref<Label> carNameText;
    Ref<Label> topSpeedText;
    Ref<Label> accelerationText;
    Ref<Label> handlingText;
    Ref<Image> checkImage;
    std::string selectedCarID;
};
