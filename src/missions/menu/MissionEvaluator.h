#pragma once

struct MissionData;
struct MissionTrackedData;

class MissionEvaluator {
public:
    /// Adds to the mission's count what its type asks for, up to its target.
    static void PassCompletedValues(MissionData& mission, const MissionTrackedData& tracked);
};
