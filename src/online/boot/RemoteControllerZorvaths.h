#pragma once

#include "engine/scene/Component.h"

/// Refreshes the stage lists from the realtime database as the stage game boots. Whatever goes wrong, the built-in
/// lists stay and the gate opens within ten seconds.
class RemoteControllerZorvaths : public Component {
    COMPONENT(RemoteControllerZorvaths, Component)

public:
    /// The gate to the game scene. It never closes again.
    inline static bool isSetRemote = false;

    void InitFirebase() { StartRoutine(Refresh()); }

private:
    void OnStart() override { InitFirebase(); }
    Routine Refresh();
    Routine ReadStages();
};
