/*
 * Averages slip readings from the wheel collider, copies the collider's pose to the visible wheel,
 * and passes friction settings to a tuning component that is added on first use.
 */
#include "vehicles/physics/Wheel.h"

#include "vehicles/physics/TunedWheelCollider.h"

void Wheel::UpdateSlip()
{
    const WheelHit* hit = WheelCollider->GroundHit();
    isWheelGrounded = hit != nullptr;
    // Each step moves halfway to the new reading: from 0, a steady slip of 0.4 gives 0.2, 0.3,
    // 0.35. Leaving the ground drops it to 0 at once.
    CurrentForwardSleep = hit ? (CurrentForwardSleep + std::abs(hit->forwardSlip)) / 2 : 0;
    CurrentSidewaysSleep = hit ? (CurrentSidewaysSleep + std::abs(hit->sidewaysSlip)) / 2 : 0;
    if (hit)
        Hit = *hit;
}

void Wheel::UpdateView() const
{
    const auto [position, rotation] = WheelCollider->WorldPose();
    WheelView->SetPose(position, rotation);
}

TunedWheelCollider& Wheel::TunedWheel()
{
    if (!m_TunedWheel) {
        m_TunedWheel = WheelCollider->GetObject()->GetOrAddComponent<TunedWheelCollider>();
        m_TunedWheel->CheckFirstEnable();
    }
    return *m_TunedWheel;
}

void Wheel::UpdateFrictionConfig(const TunedWheelColliderConfig& config)
{
    TunedWheel().UpdateConfig(config);
}
