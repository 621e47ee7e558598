#pragma once

#include "engine/scene/Calls.h"
#include "engine/ui/Control.h"

// Small pieces that authored screens use.

/// A box of information that a tap anywhere on it, or its OK, takes away.
class InfoBox : public Control, public PointerClickHandler {
    COMPONENT(InfoBox, Control)

public:
    void OnPressedOk();
    void OnPointerClick(const PointerEvent& event) override;
};

/// Acts as soon as it is pressed down, not on the release.
class BasicButton : public Control {
    COMPONENT(BasicButton, Control)

public:
    void OnPointerDown(const PointerEvent& event) override;

    Calls PointerDownEvent;
};

/// Offers a way on when time has run out: a small panel that opens into the main one.
class TimeExpirePopup : public Component {
    COMPONENT(TimeExpirePopup, Component)

public:
    void OnPressedStay();
    void OnPressedNoThanks();
    // The race offers have nothing to give yet.
    void OnPressedExit() {}
    void OnPressedRaceOnAD() {}
    void OnPressedRaceOnDiamond() {}

    Ref<Object> miniPopup;
    Ref<Object> mainPopup;
};

/// The frame of the daily rewards' popup: it keeps the settings button out of the way while it shows, and on a short
/// screen moves its own background, header and close button where they fit. A template whose window already fits every
/// screen leaves those three unbound.
class DailyRewardsPopup : public Component {
    COMPONENT(DailyRewardsPopup, Component)

public:
    /// Height over width below which the short layout is used.
    static constexpr float ShortScreenRatio = 1.8f;

    Ref<Object> mainBG;
    Ref<Object> header;
    Ref<Object> closeButton;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
};
