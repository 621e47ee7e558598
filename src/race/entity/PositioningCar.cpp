/*
 * Measures the car's progress at each physics step and judges its touches of the finish trigger by
 * it. SetMoveState starts the tracking; from then on each step updates the distance, asks for more
 * road when needed and confirms the reset distance. The finish trigger compares that confirmed
 * distance with the lap's end and raises the lap or finishes the race. Listeners such as
 * CarStatistic learn of it through the events.
 */
#include "race/entity/PositioningCar.h"

#include "race/entity/PositioningSystem.h"
#include "race/flow/GameController.h"
#include "race/road/RoadController.h"
#include "race/road/WaypointCircuit.h"
#include "race/spawn/OpponentSpawnController.h"
#include "vehicles/physics/CarController.h"

REFLECT(PositioningCar, OPTIONAL(InitialFinishLineCross, TutorialModeOn))

namespace {

/// A touch of the finish trigger is ignored further than this before the lap's start.
constexpr float FinishTouchMargin = 51;

} // namespace

void PositioningCar::OnWake()
{
    CarController = GetComponent<::CarController>();
}

Ref<WaypointCircuit> PositioningCar::Circuit() const
{
    return PositioningSystem::PositioningAndAiPath();
}

float PositioningCar::LapLength() const
{
    return Circuit()->Length;
}

void PositioningCar::SetMoveState()
{
    // Clears earlier subscriptions, so that a second release does not add the handlers twice.
    StopListening();
    SetDistanceClose();
    RecalculateProgressDistance();
    ResetDistance = ProgressDistance;
    ProgressPoint = ResetPoint = WaypointCircuit::GetRoutePoint(ProgressDistance);
    if (const Ref<WaypointCircuit> route = Circuit())
        route->OnWayPointReset.Add(this, &PositioningCar::RecalculateProgressDistance);
    isTracking = true;
}

void PositioningCar::SetDistanceClose()
{
    // Only opponents are dropped when the road behind is deleted; the player's car does not
    // listen.
    if (!CarController->IsDrivenByPlayer())
        RoadController::OnRoadDeleted.Add(this, &PositioningCar::CloseOpponent);
}

void PositioningCar::StopListening()
{
    RoadController::OnRoadDeleted.RemoveAll(this);
    if (const Ref<WaypointCircuit> route = Circuit())
        route->OnWayPointReset.RemoveAll(this);
}

void PositioningCar::CloseOpponent(float value)
{
    // An opponent further along than the deleted distance stays in the race.
    if (value <= ProgressDistance)
        return;
    isTracking = false;
    StopListening();
    OpponentSpawnController::Instance()->HandleOpponentStayBack(CarController);
}

void PositioningCar::RecalculateProgressDistance()
{
    ProgressDistance = WaypointCircuit::GetRoutePointProgressDistance(Position());
}

void PositioningCar::OnPhysicsStep()
{
    if (isTracking)
        UpdateProgress();
}

void PositioningCar::UpdateProgress()
{
    RecalculateProgressDistance();
    const Ref<WaypointCircuit> route = Circuit();
    // On a route 2000 long, road is asked for from 1600 on, again at each step until the route has
    // grown. If road is no longer destroyed, tracking stops at 1700 instead, and ResetDistance
    // keeps the value of the step before.
    if (route && ProgressDistance + RoadRequestDistance >= route->Length) {
        if (RoadController::destroyRoad) {
            route->NeedMoreRoad.SafeInvoke();
        } else if (ProgressDistance + FreezeDistance >= route->Length) {
            isTracking = false;
            return;
        }
    }
    ResetDistance = ProgressDistance;
}

void PositioningCar::SetSafeProgressDistance(float value, bool force)
{
    // Reads as (CountsDistance() || force) ? value : 0, so force stores the value even while
    // distance does not count.
    ProgressDistance = ResetDistance = CountsDistance() || force ? value : 0;
}

void PositioningCar::OnTriggerEnter(Collider& other)
{
    if (other.GetObject()->Tag() == "finish" &&
        GetSafeResetDistance() >= LapLength() * float(CurrentLap - 1) - FinishTouchMargin)
        HandleFinishTriggered();
}

void PositioningCar::HandleFinishTriggered()
{
    FinishTriggered.SafeInvoke();
    // With laps of 1000, lap 1 ends at 950 for this test. Below that the touch is ignored, and
    // only above it is the lap counted.
    const float lapEnd = LapLength() * float(CurrentLap) - FinishAcceptDistance;
    if (isFinished || !InitialFinishLineCross || ResetDistance < lapEnd)
        return;

    if (!TutorialModeOn && ResetDistance > lapEnd) {
        if (CurrentLap == PositioningSystem::LapsCount) {
            // CurrentLap is not raised after the last lap, so the lap event below carries
            // LapsCount, and it comes after the finish events.
            FinishRace();
        } else {
            ++CurrentLap;
            LapFinished.SafeInvoke();
            CurrentLap = std::max(1, std::min(CurrentLap, PositioningSystem::LapsCount));
        }
        OnCrossedFinishLine.SafeInvoke(CarController);
        OnFinishLapAction.SafeInvoke(CurrentLap);
    }
    FirstDepartureComplete.Set(true);
}

void PositioningCar::FinishRace()
{
    // The flag is set before the events go out, so listeners already see the car as finished and a
    // second call does nothing.
    if (std::exchange(isFinished, true))
        return;
    OnFinishRaceAction.SafeInvoke();
    CarFinishedRace.SafeInvoke(CarController);
    if (!TutorialModeOn && CarController->IsDrivenByPlayer())
        GameController::Instance()->OnEndGameAction.SafeInvoke();
    CarController->StopCar();
}

void PositioningCar::ForceFinish()
{
    if (isFinished)
        return;
    // Must come before FinishRace, while the car still counts as unfinished: CarStatistic
    // estimates the total time on this event.
    OnForceFinishRaceAction.SafeInvoke();
    FinishRace();
}
