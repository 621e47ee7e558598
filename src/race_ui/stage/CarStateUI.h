#pragma once

#include "engine/scene/Component.h"

class CarController;
class Label;

/// The speed readout.
class CarStateUI : public Component {
    COMPONENT(CarStateUI, Component)

public:
    void SetSelectedCar(Ref<CarController> carController) { SelectedCar = std::move(carController); }

    Ref<Label> SpeedText;
    /// The unit.
    Ref<Label> speedView;

private:
    void OnWake() override;
    void OnFrame() override;
    void ShowUnit();

    /// Frames left out between two refreshes.
    int UpdateFrameCount = 3;
    int CurrentFrame = 0;
    Ref<CarController> SelectedCar;
};
