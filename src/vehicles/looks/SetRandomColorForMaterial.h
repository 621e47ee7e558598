#pragma once

#include "engine/scene/Component.h"

/// Tints the renderer beside it in one of its colours.
class SetRandomColorForMaterial : public Component {
    COMPONENT(SetRandomColorForMaterial, Component)

    void OnWake() override;

    std::vector<Color> Colors;
};
