#pragma once

#include "data/cars/CarLooks.h"
#include "engine/scene/Component.h"

#include <vector>

class Image;
class Label;
class Slider;
struct CarPreset;

/// What takes a colour on a car shown in the car-select window.
class CarInSelectMenuPrefab : public Component {
    COMPONENT(CarInSelectMenuPrefab, Component)

public:
    virtual void SetColor(const CarColorPreset& color);

    /// The car's colourable parts.
    std::vector<Ref<Image>> SetColorObjects;
};

/// One colour swatch of the car-select window.
class ColorPresentUI : public Component {
    COMPONENT(ColorPresentUI, Component)

public:
    void SelectColor(bool select);
    void InitColor(const CarColorPreset& color);

    Ref<Image> MainColorImage;
    Ref<Image> SmoothnessImage;
    Ref<Object> SelectedObject;
    float MaxSmoothness = 0.7f;
    float InSelectScale = 1.2f;
    float InDeselectScale = 0.8f;
};

/// The row of a car's colours: pressing one paints the car shown.
class CarSetColorUI : public Component {
    COMPONENT(CarSetColorUI, Component)

public:
    void SelectCar(std::shared_ptr<CarPreset> newCar, Ref<CarInSelectMenuPrefab> carOnScene);
    const std::vector<Ref<ColorPresentUI>>& Tiles() const { return Colors; }

    Ref<ColorPresentUI> ColorPresentRef;
    float OffsetBetweenPresets = 40;
    int MaxColors = 7;
    std::shared_ptr<CarPreset> CurrentCar;
    Ref<CarInSelectMenuPrefab> CarOnScene;

private:
    void OnWake() override;
    void Pick(int index);

    std::vector<Ref<ColorPresentUI>> Colors;
};

/// A car's power, control and mass as bars against the best of all cars, and its description.
class CarParamsUI : public Component {
    COMPONENT(CarParamsUI, Component)

public:
    void SelectCar(const CarPreset& car);

    Ref<Slider> PowerSlider;
    Ref<Slider> ControlSlider;
    Ref<Slider> MassSlider;
    /// Of a bar's whole length, a second.
    float ChangeParamsSpeed = 1;
    Ref<Label> DescriptionText;
    float MaxPower = 0;
    float MaxControl = 0;
    float MaxMass = 0;

private:
    void OnFrame() override;

    float targets[3]{};
};
