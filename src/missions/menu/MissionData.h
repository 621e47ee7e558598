#pragma once

#include <string>

struct MissionTrackedData;

enum class MissionType { Race, WinWithTargetPole, UseBooster, UseAllBooster, RaceWithCar, WinWithCar };

/// One of the league menu's timed missions. A copy: a change counts once MissionProfile has saved it.
struct MissionData {
    static constexpr char NoEndTime[] = "LimitlessTime";

    std::string missionId;
    ::MissionType MissionType = ::MissionType::Race;
    int missionTargetCompleteCount = 0;
    int missionCompletedCount = 0;
    int coinCount = 0;
    int keyCount = 0;
    int diamondCount = 0;
    /// The worst place that counts as a win; -1 in a mission that asks for none.
    int finishPole = 0;
    /// These two are "-" in a mission that names none.
    std::string carId;
    std::string boostedId;
    std::string missionEndTime = NoEndTime;
    bool missionClaimed = false;
    int xp = 0;

    bool IsMissionCompleted() const { return missionCompletedCount >= missionTargetCompleteCount; }
    bool LimitlessTime() const { return missionEndTime == NoEndTime; }
    /// What the mission asks, and what it still needs (empty once it needs nothing).
    std::string DescriptionOfRace() const;
    std::string GetNeedElementsToCompleted() const;
    /// Adds a race's deeds, and saves the mission.
    void EvalueateTrackedData(const MissionTrackedData& tracked);

    bool operator==(const MissionData&) const = default;
};
