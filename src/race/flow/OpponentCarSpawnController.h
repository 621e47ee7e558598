#pragma once

#include "engine/scene/Component.h"

#include <deque>

class CarController;

/// Takes a circuit race's opponents off the track, and puts one back at a point of the route.
class OpponentCarSpawnController : public Component {
    COMPONENT(OpponentCarSpawnController, Component)

public:
    void SetAllOppponents();
    void SpawnOpponentCarOnTrafic(float routeDistance, Ref<CarController> car);

    std::deque<Ref<CarController>> opponentCarController;
};
