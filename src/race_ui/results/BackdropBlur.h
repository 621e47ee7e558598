#pragma once

#include "engine/scene/Component.h"

/// Blurs the race for as long as any panel that carries one is shown, so that panels may overlap as they change.
class BackdropBlur : public Component {
    COMPONENT(BackdropBlur, Component)

private:
    void OnEnable() override { Count(1); }
    void OnDisable() override { Count(-1); }
    static void Count(int change);
};
