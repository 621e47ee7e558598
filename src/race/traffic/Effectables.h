#pragma once

#include "engine/scene/Component.h"

class ShockmineHelper;

/// What a booster's effect finds on a collider's object. It also sets off the mines that its car touches.
class Effectables : public Component {
    COMPONENT(Effectables, Component)

public:
    virtual void EffectMine(Ref<ShockmineHelper> /*shockmine*/, Vec3 /*position*/) {}
    virtual void EffectShockWave() {}
    virtual void EffectMissile() {}
    virtual void EffectedBooster() = 0;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Any booster kills a traffic car.
class DummyEffectables : public Effectables {
    COMPONENT(DummyEffectables, Effectables)

public:
    void EffectedBooster() override;
};

/// Boosters reach a race car through its ability controller instead.
class RacerEffectables : public Effectables {
    COMPONENT(RacerEffectables, Effectables)

public:
    void EffectedBooster() override {}
};
