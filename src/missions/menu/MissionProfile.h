#pragma once

#include "engine/base/Event.h"
#include "missions/menu/MissionData.h"

/// The current menu missions, one to a numbered slot of local keys, and the keys gathered towards the key chest. The
/// backend gets the missions as one packed table.
class MissionProfile {
public:
    static constexpr char MissionKeyCountConstant[] = "missionKeyCount";
    static constexpr char MissionKeyRewardCount[] = "missionKeyRewardCount";
    static constexpr char IsDefaultMissionUsedKey[] = "IsDefaultMissionsUsed";
    static constexpr char MissionGivedRewardCountConstant[] = "MissionGivedRewardCount";
    static constexpr char MissionEndTimeConstant[] = "MissionEndTime";

    /// A new period's set is in place.
    inline static Event<> OnMissionReset;
    /// Nothing raises it.
    inline static Event<> OnMissionsOpened;
    inline static Event<int> OnMissionCountChanged;
    inline static Event<MissionData> OnMissionAdded;
    inline static Event<MissionData> OnMissionDeleted;
    /// A write of the keys raises one of these two.
    inline static Event<> MissionKeyValueChanged;
    inline static Event<> MissionKeyCompleted;

    static bool IsDefaultMissionsUsed();
    static void SetIsDefaultMissionsUsed(bool value);
    static int CurrentMissionCount();
    static void SetCurrentMissionCount(int value);
    /// The end of the period, as date-time text.
    static std::string MissionEndTime();
    static void SetMissionEndTime(const std::string& value);

    static int MissionKeys();
    /// Reaching the target earns the key chest, and what is over is carried on.
    static void SetMissionKeys(int value);
    static int MaximumKeyCount();
    /// 1 while a key chest is earned and not yet granted.
    static int MissionReward();
    static void SetMissionReward(int value);
    static int MissionGivedRewardCount();
    static void SetMissionGivedRewardCount(int value);

    /// At most five, in slot order.
    static std::vector<MissionData> GetAllCurrentMissions();
    static std::vector<MissionData> GetJustMissionTimeAndId();
    static std::string GetZippedMissions();

    static void AddANewMission(const MissionData& missionData, bool saveToCloud);
    static void SaveCurrentMission(const MissionData& missionData);
    /// The later missions move up.
    static void DeleteMissionSecure(const MissionData& missiondata);
    /// Leaves the backend's copy to the adds that follow.
    static void DeleteAllMissions();

    /// Starts a new period: the starter five the first time, later five drawn missions of five types.
    static void ResetMissions();
    /// Five drawn missions, for the street regime's cars; nothing calls it.
    static void SetDefaultMissions();

    static void SaveToIndex(int index, const MissionData& missionData);
    static void RemoveIndex(int index);
};
