#pragma once

#include "engine/scene/Component.h"

class Label;

/// Stops the race and shows how to overtake, or how to near miss.
class OvertakeNearmissOnboarding : public Component {
    COMPONENT(OvertakeNearmissOnboarding, Component)

public:
    void OpenOvertakeTutorial() { Open(true); }
    void OpenNearmissTutorial() { Open(false); }
    void CloseTutorial();

private:
    void Open(bool isOvertake);

    Ref<Object> OvertakeVideoPanel;
    Ref<Object> NearmissVideoPanel;
    Ref<Label> HeaderText;
    bool isOverTakeTutorial = false;
};
