#pragma once

#include "engine/scene/Component.h"

class CarController;

/// A laid shock mine.
class ShockmineHelper : public Component {
    COMPONENT(ShockmineHelper, Component)

public:
    void ActivateBomb();

    Ref<CarController> ourCar;
    bool activateToPlayer = false;
};
