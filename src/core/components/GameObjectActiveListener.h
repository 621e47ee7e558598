#pragma once

#include "engine/scene/Component.h"

/// Shows another object for as long as this component is enabled.
class GameObjectActiveListener : public Component {
    COMPONENT(GameObjectActiveListener, Component)

public:
    Ref<Object> target;

private:
    void OnEnable() override { ShowTarget(true); }
    void OnDisable() override { ShowTarget(false); }
    void ShowTarget(bool shown);
};
