#pragma once

#include "engine/scene/Component.h"

enum class LightType { Directional, Spot };

/// Shines along its object's +z. A camera uses the brightest directional light, or the sky's own sun when none is on,
/// and the one spot that is nearest to it.
class Light : public Component {
    COMPONENT(Light, Component)
public:
    static const std::vector<Light*>& All();

    LightType type = LightType::Directional;
    Color color;
    float intensity = 1;
    // Of a spot: how far it reaches, and its whole opening in degrees.
    float range = 45;
    float spotAngle = 60;

private:
    void OnEnable() override;
    void OnDisable() override;
};
