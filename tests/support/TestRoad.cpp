/*
 * Builds a road and race controller just large enough for cars to drive on, without loading a race
 * scene. Cars are registered with the controller as they are added, so code that asks it for the
 * cars or the player finds them.
 */
#include "support/TestRoad.h"

#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "race/flow/GameController.h"
#include "race/road/WaypointCircuit.h"

TestRoad::TestRoad() : surface(Object::Create("Road"))
{
    constexpr float BehindStart = 200;
    surface->SetLayer(Layers::Find("Road").value());
    const Ref<BoxCollider> slab = surface->AddComponent<BoxCollider>();
    slab->SetSize({Width, 2, Length});
    // The slab is 2 high and centred at -1, so its top lies at height 0; it reaches from z -200 to
    // 11800, which leaves road behind a car that starts at 0.
    slab->SetCenter({0, -1, Length / 2 - BehindStart});

    controller = Object::Create("GameController")->AddComponent<GameController>();
    // Disabled, so that it holds the cars but starts no race.
    controller->SetEnabled(false);
}

Ref<CarController> AddTestCar(GameController& controller, const TestCarSetup& setup)
{
    const Ref<CarController> car = Instantiate<CarController>(setup.path);
    // A speed of 90 km/h becomes 25 m/s.
    car->ResetPhysicsAndTransform({LaneX(setup.lane), 0, setup.z}, {}, setup.speed / 3.6f);
    car->SetCarConfig(setup.torque);
    // Lane and driving type are set before the handling is initialised and the car starts.
    car->DriftAIControlComponent->SetAssignedLaneType(setup.lane);
    car->DriftAIControlComponent->ChangeExecuteType(setup.opponent);
    controller.m_AllCars.push_back(car);
    if (setup.opponent) {
        car->InitializeNPCHandling();
    } else {
        car->InitializePlayerHandling();
        if (!controller.m_PlayerCar)
            controller.m_PlayerCar = car;
    }
    if (setup.driving)
        car->StartToRace();
    return car;
}

float LaneX(int lane)
{
    // Lane 1 lies one lane distance towards negative x, and lane -1 as far towards positive x.
    return -WaypointCircuit::laneDistance * float(lane);
}
