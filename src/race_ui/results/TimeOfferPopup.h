#pragma once

#include "engine/scene/Component.h"

class Label;

/// Offers extra stage time for a rewarded ad, over the frozen race. The first few offers of a game are free.
class TimeOfferPopup : public Component {
    COMPONENT(TimeOfferPopup, Component)

public:
    void HandlePressedWatchAd();
    void HandlePressedNoThanks();
    /// Replaces the offer with 3, 2, 1 in real time.
    void StartCounter(Action action);

    /// The offer is taken.
    Event<> OnCompletedRewardedAd;
    /// The offer is declined, or there is no ad to pay for it.
    Event<> OnPressedNoThanks;

private:
    void OnEnable() override;
    Routine CountDown(Action action);

    Ref<Object> adIcon;
    Ref<Object> freeTag;
    Ref<Object> adPanel;
    Ref<Label> counterText;
};
