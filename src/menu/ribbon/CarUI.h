#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;

/// A small car card, with a lock tint and a button that flips between its two panels.
class CarUI : public Component {
    COMPONENT(CarUI, Component)

public:
    void SetViewAsLock();
    void SetAsViewAsUnLock();
    void OnPressedInfoButton();

    std::string RegimeName;

private:
    void OnEnable() override;

    Ref<Label> carName;
    Ref<Label> carWonText;
    Ref<Label> carLostText;
    Ref<Label> carLevelText;
    Ref<Label> maxMotorTorqueText;
    Ref<Label> accelerationText;
    Ref<Label> brakePowerText;
    Ref<Label> steeringText;
    Ref<Image> carImage;
    Ref<Object> carInfo;
    Ref<Object> carSpecific;
    Ref<Button> infoButton;
};
