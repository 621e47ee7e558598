#pragma once

#include "engine/base/Ref.h"

/// One stage's counts, for the statistics panel. It hears the player's tricks from its making until Dispose.
class ZorvathStageStaticData : public Trackable {
public:
    ZorvathStageStaticData();

    void IncreamentOverTakeCount() { ++overTakeCount; }
    void IncrementNearMissCount() { ++nearMissCount; }
    void IncreaseExplodedCarCount() { ++carExplodeCount; }
    void Dispose();

    int carExplodeCount = 0;
    int overTakeCount = 0;
    int nearMissCount = 0;
};
