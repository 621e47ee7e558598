#pragma once

#include "engine/scene/Component.h"

/// The menu's lessons, which point the way with a hand.
class TutorialCarSelectMode : public Component {
    COMPONENT(TutorialCarSelectMode, Component)

public:
    /// The pointing hand that the lessons copy.
    Ref<Object> tutorialLeftHand;
};
