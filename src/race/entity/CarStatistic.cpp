/*
 * Keeps one car's clocks by listening to events. The game controller's start sets both start times
 * and its fixed update advances the clocks; the car's tracker reports laps, the finish and a
 * forced finish. Lap number, finish state and direction are not stored here but read from the
 * tracker on each call.
 */
#include "race/entity/CarStatistic.h"

#include "race/entity/PositioningCar.h"
#include "race/entity/PositioningSystem.h"
#include "race/flow/GameController.h"
#include "vehicles/physics/CarController.h"

CarStatistic::CarStatistic(Ref<CarController> car, std::string playerName, bool isLocalCar)
    : Car(car), PositioningCar(car->PositioningCar()), PlayerName(std::move(playerName)), IsLocalCar(isLocalCar)
{
    PositioningCar->OnFinishLapAction.Add(this, &CarStatistic::OnFinishLap);
    PositioningCar->OnFinishRaceAction.Add(this, &CarStatistic::OnFinishRace);
    PositioningCar->OnForceFinishRaceAction.Add(this, &CarStatistic::OnForceFinish);
    // Without a game controller the record still works, but nothing drives its clocks.
    if (const Ref<GameController> game = GameController::Instance()) {
        game->FixedUpdateAction.Add(this, &CarStatistic::UpdateTimes);
        game->OnStartRaceAction.Add(this, &CarStatistic::OnStartRace);
    }
}

void CarStatistic::Release()
{
    // The tracker may already be gone when the record is released, and so may the game controller
    // below.
    if (PositioningCar) {
        PositioningCar->OnFinishLapAction.RemoveAll(this);
        PositioningCar->OnFinishRaceAction.RemoveAll(this);
        PositioningCar->OnForceFinishRaceAction.RemoveAll(this);
    }
    if (const Ref<GameController> game = GameController::Instance()) {
        game->FixedUpdateAction.RemoveAll(this);
        game->OnStartRaceAction.RemoveAll(this);
    }
}

int CarStatistic::CurrentLap() const
{
    return std::max(0, PositioningCar->CurrentLap);
}

bool CarStatistic::IsFinished() const
{
    return PositioningCar->IsFinished();
}

bool CarStatistic::IsWrongDirection() const
{
    return PositioningCar->IsWrongDirection;
}

int CarStatistic::LapsCount() const
{
    return PositioningSystem::LapsCount;
}

bool CarStatistic::RaceIsStarted() const
{
    return GameController::RaceIsStarted();
}

void CarStatistic::UpdateTimes()
{
    // Once the car has finished, its times stay as they are, so the last total is its result.
    if (!RaceIsStarted() || !PositioningCar || IsFinished() || StopUpdateTime)
        return;
    CurrentLapTime = Time::Now() - StartCurrentLapTime;
    TotalRaceTime = Time::Now() - StartRaceTime;
}

void CarStatistic::OnStartRace()
{
    StartRaceTime = StartCurrentLapTime = Time::Now();
}

void CarStatistic::OnFinishLap(int lap)
{
    if (lap == 0)
        return;
    // A best time of 0 means that no lap is booked yet. Laps of 42, 40 and 45 seconds leave 42,
    // then 40, then 40.
    if (CurrentLapTime < BestLapTime || Math::Approximately(BestLapTime, 0))
        BestLapTime = CurrentLapTime;
    StartCurrentLapTime = Time::Now();
    OnRacerFinishedLap.SafeInvoke(shared_from_this());
}

void CarStatistic::OnFinishRace()
{
    Log::Debug("Racer Finished Race {}", Car->GetObject()->Name());
    // The gap to the leader estimates the time of a car still racing; across the line its clock is its time, and a
    // gap left from its last frame on the track would book it behind a car it beat.
    estimatedExtraFinishTime = 0;
    Car->RacerFinishedRace();
}

void CarStatistic::OnForceFinish()
{
    const float raceLength = PositioningCar->LapLength() * float(LapsCount());
    // Adds the share of the time that matches the share of the race still missing: 60 seconds at
    // 750 of 1000 become 75. PositioningCar sends this event before it marks the car finished, and
    // the clock stops after that, so the estimate is not overwritten.
    if (raceLength > 0)
        TotalRaceTime += TotalRaceTime * (1 - PositioningCar->GetSafeResetDistance() / raceLength);
}
