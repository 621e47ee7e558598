#pragma once

#include "engine/scene/Component.h"

class MissionViewer;

/// Takes the player's first touch of a stage, which sets everything on the road moving.
class SwipePanel : public Component {
    COMPONENT(SwipePanel, Component)

public:
    void OnPressedSwipeStart();

    Ref<MissionViewer> missionViewer;

private:
    void OnDisable() override;
    void Strafe();
    void TouchControlDelay();
    static void StartAbilities();
};
