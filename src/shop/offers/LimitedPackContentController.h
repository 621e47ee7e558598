#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class ScrollSnap;

/// Pages the shop's offers by itself: forward to the last, then to and fro between the last two. A swipe pauses it
/// for a while, after which it pages faster.
class LimitedPackContentController : public Component {
    COMPONENT(LimitedPackContentController, Component)

public:
    static constexpr float FirstChange = 5;
    static constexpr float ChangeEvery = 10;
    static constexpr float ChangeEveryAfterSwipe = 5;
    static constexpr float CountAfter = 2;
    static constexpr float PauseAfterSwipe = 20;

    void ChangePanel();
    void PanelSelected();

    Ref<ScrollSnap> SimpleScrollSnap;
    int currentPanel = 0;
    int numberofPanels = 0;
    bool onSelectPanel = false;

private:
    void OnEnable() override;
    /// Each offer fills the carousel's width: on a screen wider than the offer, the next would show at its side.
    void OnLateFrame() override;
    Routine Page(float first, float every);
    Routine Resume();

    RoutineHandle paging;
};
