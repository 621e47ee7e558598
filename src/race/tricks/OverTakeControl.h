#pragma once

#include "race/tricks/TrickDetector.h"

/// Scores passing a traffic car that was seen ahead during a lane change, however much later.
class OverTakeControl : public TrickDetector {
    COMPONENT(OverTakeControl, TrickDetector)

public:
    inline static Event<> PlayerMakeOverTake;

    void OverTakeDetected();

    int _overtakeCount = 0;

private:
    void OnEnable() override;
    void OnFrame() override;
    Routine AwaitPass(Ref<DummyCar> car);
};
