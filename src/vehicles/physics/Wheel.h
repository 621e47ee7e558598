#pragma once

#include "engine/physics/WheelCollider.h"

class TunedWheelCollider;
struct TunedWheelColliderConfig;

/// One corner of a car.
struct Wheel {
    Ref<::WheelCollider> WheelCollider;
    Ref<Object> WheelView;

    /// Smoothed and never negative.
    float CurrentForwardSleep = 0;
    float CurrentSidewaysSleep = 0;
    /// The last contact with the ground, also while in the air.
    WheelHit Hit;
    bool isWheelGrounded = false;

    float CurrentMaxSlip() const { return std::max(CurrentForwardSleep, CurrentSidewaysSleep); }
    /// Once in each physics step.
    void UpdateSlip();
    void UpdateView() const;
    TunedWheelCollider& TunedWheel();
    void UpdateFrictionConfig(const TunedWheelColliderConfig& config);

    RECORD(Wheel, WheelCollider, WheelView)

private:
    Ref<TunedWheelCollider> m_TunedWheel;
};
