#pragma once

#include "engine/scene/Component.h"

/// Tells the camera beside it how far each layer is seen; 0 means up to its far clip.
class LayerCullDistanceManager : public Component {
    COMPONENT(LayerCullDistanceManager, Component)

public:
    struct LayerCullDistance {
        int _Layer = 0;
        float _CullDistance = 0;
        RECORD(LayerCullDistance, _Layer, _CullDistance)
    };

private:
    void OnEnable() override;

    float DefaultDistance = 0;
    std::vector<LayerCullDistance> LayerCullDistances;
};
