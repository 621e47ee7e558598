#pragma once

#include "engine/scene/Component.h"
#include "vehicles/physics/TunedWheelColliderConfig.h"

class WheelCollider;

/// Translates between a wheel's settings record and the wheel collider on the same object.
class TunedWheelCollider : public Component {
    COMPONENT(TunedWheelCollider, Component)

public:
    /// Fills the record from the wheel; false when that has been done before.
    bool CheckFirstEnable();
    void UpdateStiffness(float forward, float sideways);
    void UpdateConfig(const TunedWheelColliderConfig& config);
    const TunedWheelColliderConfig& Config() const { return wheelConfig; }

private:
    TunedWheelColliderConfig wheelConfig;
    Ref<WheelCollider> wheel;
};
