#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

using TutorialEventHandler = Event<Ref<Object>>;

/// A rocket of the scripted first race that homes in on one car, throws it when it comes within range, and goes.
class TutorialRocket : public Component {
    COMPONENT(TutorialRocket, Component)

public:
    /// Metres a second of game time, and radians a second by which it turns towards the target.
    static constexpr float MovementSpeed = 65;
    static constexpr float RotationSpeed = 5;
    static constexpr float Range = 2;

    /// With the car that it hit.
    TutorialEventHandler RocketHit;

    Ref<Object> Target;
    Ref<ParticleSystem> RocketTrail;
    Ref<ParticleSystem> RocketExplosion;
    /// The first rocket's hit has a voice line.
    bool IsFirstRocket = false;

private:
    void OnFrame() override;
};
