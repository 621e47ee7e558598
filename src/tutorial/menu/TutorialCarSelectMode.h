#pragma once

#include "engine/scene/Component.h"

/// The menu's lessons, which point the way with a hand.
class TutorialCarSelectMode : public Component {
    COMPONENT(TutorialCarSelectMode, Component)

public:
    /// The first start of the game: readies a new profile and starts the scripted first race. Returns at once.
    void StartTutorialCarSelectModeCoroutine();

    /// The pointing hand that the lessons copy.
    Ref<Object> tutorialLeftHand;

private:
    Routine FirstPartOfTutorialCoroutine();
};
