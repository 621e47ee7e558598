#pragma once

#include "engine/scene/Component.h"

/// The lessons' pointing hand: it taps at the control it is placed on, over and over, until it is taken away.
class TutorialHand : public Component {
    COMPONENT(TutorialHand, Component)

public:
    /// How far the hand dips at each tap, and how long a tap takes.
    float tapDepth = 18;
    float tapTime = 0.45f;
    Ref<Object> hand;

private:
    void OnEnable() override;
};
