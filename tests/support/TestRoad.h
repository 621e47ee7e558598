#pragma once

#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/physics/CarController.h"

class GameController;

struct TestCarSetup {
    int lane = 0;
    float z = 0;
    /// In km/h.
    float speed = 0;
    float torque = 300;
    /// An opponent changes lanes by itself. The first car that is none becomes the race controller's player car.
    bool opponent = false;
    /// Otherwise it stands until StartToRace.
    bool driving = true;
    std::string path = "Cars/RaceCar";
};

/// Set up as a race would: torque, grip and driving style.
Ref<CarController> AddTestCar(GameController& controller, const TestCarSetup& setup);

/// A bare, straight road of five lanes with a race controller that starts no race, for tests that need driving cars.
class TestRoad {
public:
    static constexpr float Width = 32;
    static constexpr float Length = 12000;

    TestRoad();

    Ref<CarController> AddCar(const TestCarSetup& setup = {}) { return AddTestCar(*controller, setup); }

    Ref<Object> surface;
    Ref<GameController> controller;
};

/// Where a lane's line lies.
float LaneX(int lane);
