#pragma once

#include "engine/scene/Component.h"

/// Marks a race scene that has the message boxes of the league lessons.
class TutorialMessageBoxes : public Component {
    COMPONENT(TutorialMessageBoxes, Component)
};

/// The lessons of a league race.
class GamePlayTutorialController : public Component {
    COMPONENT(GamePlayTutorialController, Component)

public:
    void StartTurboLaunchCoroutine() { OnTurboLaunchLesson.SafeInvoke(); }

    Event<> OnTurboLaunchLesson;
};
