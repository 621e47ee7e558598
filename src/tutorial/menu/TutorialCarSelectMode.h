#pragma once

#include "engine/scene/Component.h"

/// The menu's lessons, which point the way with a hand.
class TutorialCarSelectMode : public Component {
    COMPONENT(TutorialCarSelectMode, Component)

public:
    /// The first chest's lesson, started as the chest-opening screen shows the tutorial chest.
    void OpenLootTutorial();
    /// Gives the menu back its controls once the tutorial chest has been collected.
    void ActivateButtons();

    /// The pointing hand that the lessons copy.
    Ref<Object> tutorialLeftHand;
};
