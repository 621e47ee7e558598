/*
 * Gives drivers one interface to the speed, lane and offset of a car they have seen, whether it
 * races or is traffic.
 */
#pragma once

#include "engine/scene/Component.h"

class CarController;
class DriftAIControl;
class DummyCar;

/// Tells a driver who has seen this car how it is moving.
class SensorBaseHelper : public Component {
    COMPONENT(SensorBaseHelper, Component)

public:
    /// In km/h.
    virtual float GetSpeed() const = 0;
    virtual int GetLaneType() const = 0;
    virtual float GetManualDriveOffset() const = 0;
};

// Takes its speed from the car's physics, and its lane and offset from its driver.
class SensorInfoOfRacerCar : public SensorBaseHelper {
    COMPONENT(SensorInfoOfRacerCar, SensorBaseHelper)

public:
    float GetSpeed() const override;
    int GetLaneType() const override;
    float GetManualDriveOffset() const override;

private:
    void OnWake() override;

    Ref<CarController> car;
    Ref<DriftAIControl> driver;
};

// Takes all three values from the one traffic component.
class SensorInfoOfDummyCar : public SensorBaseHelper {
    COMPONENT(SensorInfoOfDummyCar, SensorBaseHelper)

public:
    float GetSpeed() const override;
    int GetLaneType() const override;
    float GetManualDriveOffset() const override;

private:
    void OnWake() override;

    Ref<DummyCar> car;
};
