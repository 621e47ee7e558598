#pragma once

#include "engine/scene/Component.h"

/// Covers the first moments of the program, and those of every lesson that comes before.
class WarmUpController : public Component {
    COMPONENT(WarmUpController, Component)

public:
    inline static bool IsFirstSession = true;

private:
    void OnStart() override;

    Ref<Object> WarmUpObject;
    bool IsTutorial = false;
};
