/*
 * Casts a ray forward on each running frame of a lane change, for the car being swerved around,
 * and one backward when the change completes, for a car just cut in on. Either find starts a
 * routine that waits out the change and then scores, unless the candidate was hit. The base class
 * opens the cycle by setting checking on a strafe, and OnLaneChanged closes it.
 */
#include "race/tricks/NearMissControl.h"

#include "race/road/WaypointCircuit.h"
#include "race/stage/CoinCollector.h"
#include "race/stage/StageController.h"
#include "race/traffic/DummyCar.h"
#include "race_ui/GamePlayUi.h"
#include "vehicles/physics/CarController.h"

REFLECT(NearMissControl)

namespace {

// The rays' reach in metres: the base, and what is added between the two speeds.
constexpr float NearMissDistance = 8;
constexpr float ForwardGain = 8;
constexpr float BackwardGain = 15;
constexpr float SlowSpeed = 160;
constexpr float FastSpeed = 250;

/// A lane change that takes longer counts as over.
constexpr float LongestLaneChange = 3;
constexpr float SameLane = WaypointCircuit::laneDistance * 0.25f;

} // namespace

void NearMissControl::OnEnable()
{
    TrickDetector::OnEnable();
    checking = false;
}

void NearMissControl::OnFrame()
{
    if (!checking || Time::Scale() <= 0)
        return;
    if (IsLaneChangeComplete())
        OnLaneChanged();
    else if (!collisionDetected)
        CheckOverMiss();
}

void NearMissControl::OnLaneChanged()
{
    CheckBack();
    EndLaneChange();
}

float NearMissControl::Reach(float gainAtSpeed) const
{
    // Halfway between the speeds, at 205, the reach is 8 + 0.5 * 8 = 12 metres forward and 8 + 0.5
    // * 15 = 15.5 backward.
    return NearMissDistance +
           gainAtSpeed * Math::InverseLerp(SlowSpeed, FastSpeed, GetComponent<CarController>()->SpeedInHour());
}

void NearMissControl::CheckOverMiss()
{
    // The ray moves sideways with the player and may meet traffic in the next lane, so a car
    // counts only within a quarter lane of the x where the change began.
    const Ref<DummyCar> ahead = LookForTraffic(1, Reach(ForwardGain));
    if (ahead && std::abs(ahead->Position().x - _carPosition.x) < SameLane)
        StartRoutine(CollisionCooldown());
}

void NearMissControl::CheckBack()
{
    if (LookForTraffic(-1, Reach(BackwardGain)))
        StartRoutine(CollisionCooldown());
}

/// Several may be pending; the first to count stops the rest.
Routine NearMissControl::CollisionCooldown()
{
    for (float elapsed = 0; laneChanging && !IsLaneChangeComplete();) {
        elapsed += Time::Delta();
        if (elapsed >= LongestLaneChange)
            laneChanging = false;
        co_await NextFrame();
    }
    if (!std::exchange(collisionDetected, false))
        NearMissDetected();
}

void NearMissControl::NearMissDetected()
{
    if (!StageController::IsStageRunning())
        return;
    ++_nearmissCount;
    // The honk must come before ResetAllCoroutines, which empties the candidate.
    if (candidate)
        candidate->Honk();
    ResetAllCoroutines();
    GamePlayUi::Instance()->ActivateOvertakeVisual(false);
    CoinCollector::Instance()->AddNearMissCoin(CoinCollector::NearmissCoinAmount);
    PlayerMakeNearMiss.SafeInvoke();
}
