#pragma once

#include "engine/scene/Component.h"

class CarController;
class CarStatistic;

/// A lap race's rule: when the car that is second to last crosses the line, the last one is made to finish.
class Eliminator : public Component {
    COMPONENT(Eliminator, Component)

public:
    void HandleCrossedFinishLine(Ref<CarController> car);
    void EliminateRacer(Ref<CarController> eliminatedCar);

    std::vector<std::shared_ptr<CarStatistic>> CarsInRace;

private:
    void OnStart() override;
};
