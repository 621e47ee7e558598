#include "missions/menu/MissionData.h"

#include "missions/menu/MissionEvaluator.h"
#include "missions/menu/MissionProfile.h"

void MissionData::EvalueateTrackedData(const MissionTrackedData& tracked)
{
    MissionEvaluator::PassCompletedValues(*this, tracked);
    MissionProfile::SaveCurrentMission(*this);
}
