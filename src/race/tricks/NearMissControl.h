#pragma once

#include "race/tricks/TrickDetector.h"

/// Scores swerving out from just behind a traffic car, and cutting in just ahead of one.
class NearMissControl : public TrickDetector {
    COMPONENT(NearMissControl, TrickDetector)

public:
    inline static Event<> PlayerMakeNearMiss;

    void NearMissDetected();

    int _nearmissCount = 0;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnLaneChanged();
    void CheckOverMiss();
    void CheckBack();
    Routine CollisionCooldown();
    float Reach(float gainAtSpeed) const;
};
