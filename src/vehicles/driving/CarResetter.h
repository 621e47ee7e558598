#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class CarController;

/// Puts a car that is too slow or off the road back on its lane, as a ghost.
class CarResetter : public Component {
    COMPONENT(CarResetter, Component)

public:
    /// As of the last check.
    bool RaycastIsHittingRoad = true;

    void ResetLastCheckPoint();

private:
    void OnEnable() override;
    void OnFrame() override;

    bool IsOnRoad() const;

    Ref<CarController> car;
    LayerMask RoadLayerMask;
    /// Seconds since the last check.
    float interval = 0;
    /// Seconds found too slow since the last reset. Speeding up does not clear it, which is meant.
    float speedLessThan50 = 0;
    /// Seconds found off the road in a row.
    float checkPassedTime = 0;
};
