#pragma once

#include "core/singleton/Singleton.h"
#include "missions/menu/MissionData.h"
#include "missions/menu/MissionTrackedData.h"

/// Follows a league race for the menu missions, and pays them.
class MissionController : public Singleton<MissionController> {
    COMPONENT(MissionController, Singleton<MissionController>)

public:
    /// Nothing until a league race has been set up; reports are dropped until then, as all of the stage game's are.
    std::optional<::MissionTrackedData> MissionTrackedData;

    MissionController() { dontDestroyOnLoad = true; }

    std::vector<MissionData> CurrentMissionsOfPlayer() const;
    int MissionKey() const;
    void SetMissionKey(int value);

    void StartToTrack() { MissionTrackedData.emplace(); }
    void StartTrackToMissionData() { StartToTrack(); }
    void TrackusedCar(const std::string& car);
    void TrackRaceCount(int count);
    void TrackStartPole(int startPoles);
    void TrackFinishPole(int finishPole);
    void TrackUsedBooster(const std::string& booster);

    /// Adds what was tracked to every mission, and announces those that moved. A fresh record follows, so that a race
    /// run again without a new set-up is not counted twice.
    void EvaluateMissions();
    /// Whether a reward waits to be claimed.
    bool IsCompletedMission() const;
    /// The caller has checked that the mission is completed and unclaimed.
    void GiveMissionReward(MissionData& missionData, const Action& haveXpReward);
    void CompleteMission(MissionData& missionData);
    /// Swaps the mission for one of a type that the set lacks. The period's end stays.
    void ChangeMission(const MissionData& missionData);

    /// Replaces the set once the period has run out by the independent clock, or has no end that reads.
    void CheckMissionPeriod();

private:
    void AwakeSingleton() override {}
    /// The period is watched from the league menu's first frame on; the stage game keeps no menu missions.
    void OnFrame() override;

    bool inLeague = false;
};
