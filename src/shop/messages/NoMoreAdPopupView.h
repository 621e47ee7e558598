#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class Label;

/// The offer to buy the game free of ads, shown once after a race in place of an interstitial advert.
class NoMoreAdPopupView : public Component {
    COMPONENT(NoMoreAdPopupView, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/NoMoreAdsPopUp";

    /// Raised as the popup closes, whatever the player did; the race's way out goes on from it.
    Event<> Cancelled;

    void OnPressedBuy();
    void OnPressedCancel();

    Ref<Label> price;

private:
    void OnEnable() override;
    void HandlePurchaseFailed();
    void HandlePurchased();
    void StopListening();

    bool closed = false;
};
