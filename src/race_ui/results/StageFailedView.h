#pragma once

#include "engine/scene/Component.h"

class Label;

/// Offers a restart after a wreck or a lost boss stage. Its opener pays for the restart, and destroys it.
class StageFailedView : public Component {
    COMPONENT(StageFailedView, Component)

public:
    void OnPressedRestart() { pressedRestart.SafeInvoke(); }
    void OnPressedNoThanks() { OpenAreYouSurePopup(); }
    void OpenAreYouSurePopup() { AreYouSurePanel->SetActive(true); }
    void OnYesPressed() { pressedQuit.SafeInvoke(); }

    Event<> pressedRestart;
    Event<> pressedQuit;

private:
    void OnEnable() override;

    Ref<Label> StageProgressText;
    Ref<Label> restartCount;
    Ref<Object> AreYouSurePanel;
    Ref<Object> adIcon;
    Ref<Object> noThanksButton;
};
