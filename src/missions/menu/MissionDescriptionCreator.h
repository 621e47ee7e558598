#pragma once

#include <string>

struct MissionData;

/// A menu mission's two texts, from the words of the table "Missions": what the mission asks, and what it still
/// needs. A word goes into the pattern before the numbers do. Both read as the player reads them: one blank between
/// words, none at the ends, and the count apart from its word.
class MissionDescriptionCreator {
public:
    static std::string GetMissionDescription(const MissionData& missionData);
    /// Empty when nothing more is needed.
    static std::string GetNeededDescription(const MissionData& missionData);
    /// The word for one time ("Time") for a count of one, where the table has it; else the word for many.
    static std::string GetTimeText(int amount);
};
