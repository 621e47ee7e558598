/*
 * Counts a race's tracked deeds into a mission first and stores it afterwards, so that the saved
 * slot holds the new count; the two texts are built afresh on each call.
 */
#include "missions/menu/MissionData.h"

#include "missions/menu/MissionDescriptionCreator.h"
#include "missions/menu/MissionEvaluator.h"
#include "missions/menu/MissionProfile.h"

void MissionData::EvalueateTrackedData(const MissionTrackedData& tracked)
{
    MissionEvaluator::PassCompletedValues(*this, tracked);
    MissionProfile::SaveCurrentMission(*this);
}

std::string MissionData::DescriptionOfRace() const
{
    return MissionDescriptionCreator::GetMissionDescription(*this);
}

std::string MissionData::GetNeedElementsToCompleted() const
{
    return MissionDescriptionCreator::GetNeededDescription(*this);
}
