#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
struct PlayerCarData;

/// One car of the first-car choice: its picture, figures, perk and type, and a frame while it is the chosen one.
class SelectableCarCard : public Component {
    COMPONENT(SelectableCarCard, Component)

public:
    /// Speed and acceleration figures that fill their bars.
    static constexpr float FullSpeedBar = 500;
    static constexpr float FullAccelerationBar = 700;

    /// Raised by the card's button.
    Event<Ref<SelectableCarCard>> OnPressed;

    void SetSelectableCarCards(const PlayerCarData& playerCarData);
    void SetSpeedTab(const std::string& speed);
    void SetAccelerationTab(const std::string& acceleration);
    void SetHandlingTab(float sliderValue);
    void SetAsSelected();
    void SetAsNotSelected();
    bool IsSelected() const;
    void HandlePressed();

    Ref<Label> carLevel;
    Ref<Label> carHandling;
    Ref<Label> carSpeed;
    Ref<Label> carAcceleration;
    Ref<Label> carName;
    Ref<Label> perkInfo;
    Ref<Image> carSprite;
    Ref<Image> speedSlider;
    Ref<Image> handlingSlider;
    Ref<Image> accelerationSlider;
    Ref<Image> perkImage;
    Ref<Image> carTypeSprite;
    Ref<Object> selected;
};
