#pragma once

#include "engine/scene/Component.h"

#include <vector>

/// Hides the log console until the start-up has applied the remote configuration, then shows it on a build listed as
/// a test version; on any other build it takes itself, and whatever hangs under it, away. It lives across scenes, so
/// the console stays with the menu and the races.
class DebugConsoleTestVersionToggler : public Component {
    COMPONENT(DebugConsoleTestVersionToggler, Component)

public:
    std::vector<Ref<Object>> ConsoleObjects;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void HandleSyncSuccess();
};
