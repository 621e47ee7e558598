#pragma once

#include "engine/scene/Component.h"

struct CarColorPreset;

/// Marks the renderer beside it as one that takes the car's colour.
class SetColorForMaskMaterial : public Component {
    COMPONENT(SetColorForMaskMaterial, Component)

public:
    void SetColor(const CarColorPreset& color);
};
