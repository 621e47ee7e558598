#pragma once

#include "engine/scene/Component.h"

class Button;

/// The missions lesson: the hand leads from the home tab to the missions tab and onto the claim of the lesson mission,
/// with the rest of the menu locked meanwhile; its second part waits for the missions tab to be closed after the key
/// chest. Nothing in the game starts it.
class MissionCompletedTutorialMessageEventPopup : public Component {
    COMPONENT(MissionCompletedTutorialMessageEventPopup, Component)

public:
    bool secondPartOfTutorial = false;

private:
    void OnEnable() override;
    Routine FirstPart();
    Routine SecondPart();
    /// Locks or unlocks everything but the way to the lesson mission.
    void LockMenu(bool locked);

    Ref<Object> hand;
    bool clicked = false;
    bool completed = false;
};
