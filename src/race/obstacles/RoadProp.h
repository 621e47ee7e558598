#pragma once

#include "engine/scene/Component.h"

class Animator;
class AudioSource;
class CarController;

/// A prop that cars drive through. It reacts to the first one, and removes itself some seconds later.
class RoadProp : public Component {
    COMPONENT(RoadProp, Component)

public:
    static constexpr float _DestroyTime = 5;

protected:
    /// `car` is empty for traffic.
    virtual void React(Ref<CarController> car) = 0;

    void PlayHitSound();

    Ref<Animator> _Animator;
    /// Set once it has been used up.
    bool isActive = false;

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<AudioSource> _AudioSource;
};
