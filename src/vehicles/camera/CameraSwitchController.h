#pragma once

#include "engine/scene/Component.h"

/// The player's choice of view.
class CameraSwitchController : public Component {
    COMPONENT(CameraSwitchController, Component)

public:
    static Ref<CameraSwitchController> Instance();

    bool ManualDriving = false;
};
