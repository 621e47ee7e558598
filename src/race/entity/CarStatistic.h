#pragma once

#include "engine/base/Event.h"

#include <string>

class CarController;
class PositioningCar;

/// One race car's record: its name and its times. Always held by a shared_ptr; its handlers end with it.
class CarStatistic : public Trackable, public std::enable_shared_from_this<CarStatistic> {
public:
    CarStatistic(Ref<CarController> car, std::string playerName, bool isLocalCar);

    int CurrentLap() const;
    bool IsFinished() const;
    bool IsWrongDirection() const;
    int LapsCount() const;
    bool RaceIsStarted() const;

    void NewRating(int rating) { OnNewRating.SafeInvoke(rating); }
    void SetRaceTime(float seconds) { TotalRaceTime = seconds; }
    /// Stops listening to the race controller and the car, although others may still hold the record.
    void Release();

    Event<std::shared_ptr<CarStatistic>> OnRacerFinishedLap;
    /// With the new place, from 1.
    Event<int> OnNewRating;

    Ref<CarController> Car;
    Ref<::PositioningCar> PositioningCar;
    std::string PlayerName;
    bool IsLocalCar = false;
    bool isBossCar = false;
    /// From the boss's data.
    bool useQueue = false;

    // Seconds.
    float BestLapTime = 0;
    float CurrentLapTime = 0;
    float TotalRaceTime = 0;
    float StartRaceTime = 0;
    float StartCurrentLapTime = 0;
    float estimatedExtraFinishTime = 0;
    bool StopUpdateTime = false;

private:
    void UpdateTimes();
    void OnStartRace();
    void OnFinishLap(int lap);
    void OnFinishRace();
    void OnForceFinish();
};
