/*
 * Hooks the record up to the static overtake and near-miss events, and unhooks it in Dispose.
 * Exploded cars have no event here and are counted by calling IncreaseExplodedCarCount.
 */
#include "race_ui/results/ZorvathStageStaticData.h"

#include "race/tricks/NearMissControl.h"
#include "race/tricks/OverTakeControl.h"

ZorvathStageStaticData::ZorvathStageStaticData()
{
    OverTakeControl::PlayerMakeOverTake.Add(this, &ZorvathStageStaticData::IncreamentOverTakeCount);
    NearMissControl::PlayerMakeNearMiss.Add(this, &ZorvathStageStaticData::IncrementNearMissCount);
}

void ZorvathStageStaticData::Dispose()
{
    OverTakeControl::PlayerMakeOverTake.RemoveAll(this);
    NearMissControl::PlayerMakeNearMiss.RemoveAll(this);
}
