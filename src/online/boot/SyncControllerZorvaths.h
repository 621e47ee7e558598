#pragma once

#include "engine/scene/Component.h"

/// Leaves the boot scene for the game scene once the stage lists are settled.
class SyncControllerZorvaths : public Component {
    COMPONENT(SyncControllerZorvaths, Component)

private:
    void OnStart() override { StartRoutine(PassGate()); }
    Routine PassGate();
};
