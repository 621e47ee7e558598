#pragma once

#include "engine/scene/Component.h"

class CarController;

/// A car's engine, tyre and crash sounds.
class CarSoundController : public Component {
    COMPONENT(CarSoundController, Component)

public:
    void HandleCollisionSound(Ref<CarController> car, const Contact& collision);
};
