#pragma once

#include "engine/scene/Component.h"

class CarController;

/// A car's rage meter.
class RageObserver : public Component {
    COMPONENT(RageObserver, Component)

public:
    Event<Ref<RageObserver>, Ref<CarController>> OnRageStarted;
    Event<Ref<RageObserver>, Ref<CarController>> OnRageFinished;
    bool rageActivated = false;
};
