#pragma once

#include <string>

struct MissionData;

/// A menu mission's two texts, from the words of the table "Missions": what the mission asks, and what it still
/// needs. A word goes into the pattern before the numbers do.
class MissionDescriptionCreator {
public:
    static std::string GetMissionDescription(const MissionData& missionData);
    /// Empty when nothing more is needed.
    static std::string GetNeededDescription(const MissionData& missionData);
    /// The same word for one time and for many.
    static std::string GetTimeText(int amount);
};
