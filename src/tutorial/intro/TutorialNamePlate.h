#pragma once

#include "engine/scene/Component.h"

class CarController;
class Label;

/// A name that floats over a car of the scripted first race, on the screen, and glides after it in real time.
class TutorialNamePlate : public Component {
    COMPONENT(TutorialNamePlate, Component)

public:
    /// Screen pixels above the car's origin.
    static constexpr float VerticalOffset = 65;

    /// The share of the way that the plate closes each real second.
    float SmoothSpeed = 15;
    Ref<Label> NamePlate;
    Ref<CarController> RacerCar;

private:
    void OnLateFrame() override;

    Vec3 _carPosition;
};
