/*
 * Follows one opponent behind the player with a marker. After Bind(), OnPhysicsStep() samples the
 * sideways offset and OnFrame() measures the gap, from which it sets whether the marker shows, its
 * opacity, drift and tilt. Both go through IsTracking(), which ends the tracking when either car
 * is gone.
 */
#include "vehicles/camera/RearEnemyIndicator.h"

#include "engine/render/MeshRenderer.h"
#include "vehicles/physics/CarController.h"

REFLECT(RearEnemyIndicator, FIELDS(Indicator))

namespace {

constexpr float ShownWithin = 100;
constexpr float MaxDrift = 3.5f;
/// Degrees for each metre of drift.
constexpr float RotationMultiplier = 25;
constexpr float FollowRate = 4;

} // namespace

void RearEnemyIndicator::Bind(Ref<CarController> opponent, Ref<CarController> player, float range)
{
    Car = std::move(opponent);
    PlayerCar = std::move(player);
    _DistanceRange = range;
    IsInit = true;
}

void RearEnemyIndicator::DisableIndicator()
{
    Indicator->SetActive(false);
    Car = nullptr;
    IsInit = false;
    SetEnabled(false);
}

// Asking also cleans up, so after a true answer the callers can use both cars without testing
// them.
bool RearEnemyIndicator::IsTracking()
{
    if (IsInit && !(Car && PlayerCar))
        DisableIndicator();
    return IsInit;
}

void RearEnemyIndicator::OnPhysicsStep()
{
    if (Time::FrameCount() % 2 == 0 && IsTracking() && _CurrentDistance <= _DistanceRange)
        HorizontalValue = Car->GetObject()->InverseTransformPoint(PlayerCar->Position()).x;
}

void RearEnemyIndicator::OnFrame()
{
    if (!IsTracking())
        return;
    _CurrentDistance = PlayerCar->Position().z - Car->Position().z;
    const bool shown = _CurrentDistance > 0 && _CurrentDistance < ShownWithin;
    Indicator->SetActive(shown);
    if (!shown)
        return;
    // With a range of 50, a gap of 25 gives an alpha of 0.5. From 50 to 100 the marker stays
    // active but fully transparent.
    const float strength = Math::Clamp01(1 - _CurrentDistance / _DistanceRange);
    Indicator->Overrides().SetColor("_Color", Colors::White.WithAlpha(strength));

    Object& marker = *Indicator->GetObject();
    const float share = Time::Delta() * FollowRate;
    const float drift = Math::Lerp(marker.LocalPosition().x, Math::Clamp(HorizontalValue, -MaxDrift, MaxDrift), share);
    marker.SetLocalPosition({drift, 0, 0});
    // Tilts against the drift: 3.5 to the right leans by -87.5 degrees.
    marker.SetLocalRotation(Math::Lerp(marker.LocalRotation(), Math::Euler(0, 0, -drift * RotationMultiplier), share));
}
