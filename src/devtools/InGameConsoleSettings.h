#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

#include <memory>

/// Whether the log console's settings switch stays on.
struct InGameConsoleActive : Asset {
    bool active = true;

    RECORD(InGameConsoleActive, active)
};

/// Keeps its object on or off by the flag asset, when it has one; without one the object stays as authored.
class InGameConsoleSettings : public Component {
    COMPONENT(InGameConsoleSettings, Component)

public:
    std::shared_ptr<InGameConsoleActive> inGameConsole;

private:
    void OnWake() override;
};
