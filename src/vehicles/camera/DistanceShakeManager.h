#pragma once

#include "engine/scene/Component.h"

/// On an explosion: whenever it is shown, shakes the camera by how near it is to the player's car.
class DistanceShakeManager : public Component {
    COMPONENT(DistanceShakeManager, Component)

    void OnEnable() override;

    float DistanceRadius = 15;
    Curve ShakeCurve;
};
