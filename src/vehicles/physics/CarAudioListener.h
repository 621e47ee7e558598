#pragma once

#include "engine/scene/Component.h"

/// Marks the place on a car from which it is heard. It puts itself first among its siblings.
class CarAudioListener : public Component {
    COMPONENT(CarAudioListener, Component)

    void OnWake() override;
};
