#pragma once

#include "engine/scene/Component.h"

/// A coin on the road. It spins about its own z axis, and only the player's car can take it.
class CoinItem : public Component {
    COMPONENT(CoinItem, Component)

public:
    Event<Ref<CoinItem>> OnPlayerCarTrigger;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    /// Degrees a second beyond the slowest spin.
    float _RandomOffset = 0;
};
