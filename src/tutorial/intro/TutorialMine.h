#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// A mine on the road of the scripted first race, waiting for one car: it throws the car when it comes within range,
/// and goes.
class TutorialMine : public Component {
    COMPONENT(TutorialMine, Component)

public:
    static constexpr float Range = 8;

    Ref<Object> Target;
    Ref<ParticleSystem> Explosion;

private:
    void OnFrame() override;
};
