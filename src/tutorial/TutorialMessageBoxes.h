#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Button;
class MouseOnGameObjectsCheckher;

/// The message boxes of the in-race lessons, with their continue and skip buttons. The lessons look it up in the race
/// interface scene; which box is shown when is theirs to say.
class TutorialMessageBoxes : public Component {
    COMPONENT(TutorialMessageBoxes, Component)

public:
    void OnPressedContiunetButton();
    void OnPressedSkipButton();

    Ref<Object> noControllerWarningMessageBoxes;
    Ref<Object> turboLaunchTutorialMessageBox;
    Ref<Object> ruzoveWelcomMessageBox;
    Ref<Object> firstPositionMessageBox;
    Ref<Object> secondPositionMessageBox;
    Ref<Object> startMessageBox;
    Ref<Object> winMessageBox;
    Ref<Object> messageContinueText;
    Ref<Object> pressForBestDeparuterMessageBox;
    /// Covers the whole screen; a press on it opens the no-controls warning.
    Ref<Button> playerTouchedScreenButton;
    std::vector<Ref<Object>> boxes;
    /// Dims the race behind a box.
    Ref<Object> bg;
    Ref<Object> canvas;
    Prefab<MouseOnGameObjectsCheckher> pointerWatcher;
};

/// Shows its mask while its box is shown.
class TutorialBoxesMask : public Component {
    COMPONENT(TutorialBoxesMask, Component)

public:
    Ref<Object> mask;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Marks a lesson's message; it does nothing.
class TutorailEventMessage : public Component {
    COMPONENT(TutorailEventMessage, Component)
};
