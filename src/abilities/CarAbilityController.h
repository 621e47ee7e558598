#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;
class Perk;
class RageObserver;
class SlickAbility;

/// A race car's boosters, perks and rage, and the effects of others' on it.
class CarAbilityController : public Component {
    COMPONENT(CarAbilityController, Component)

public:
    void ExposableAndUsage();
    void ActivateExposableAndUsage();
    void CancelAllExposed(bool cancelTurbo);
    void ExposeSlickAbility(Ref<SlickAbility> slickAbility);

    Event<Ref<Perk>> OnExposedOtherCarPerk;
    Ref<RageObserver> rageObserver;
    Ref<ParticleSystem> turboParticle;
    Ref<ParticleSystem> slickParticle;
    bool shieldOpen = false;
    bool turboActive = false;
    bool inRageNotExpose = false;
};
