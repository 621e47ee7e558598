#pragma once

#include "engine/scene/Component.h"

/// Offers more instant boosters, the held charges that fire a booster still cooling down: one for a rewarded ad, as
/// often as the player likes, or the shop's booster section.
class InstantBoosterPopup : public Component {
    COMPONENT(InstantBoosterPopup, Component)

public:
    static constexpr char TemplatePath[] = "Popups/MenuScenePopups/InstantBoosterPopup";

    void OnPressedWatchAdButton();
    void OnPressedShopButton();
    void OnPressedClose();

private:
    void HandleReward();
};

/// Stands beside the popup; it shows nothing of its own.
class InstantBoosterView : public Component {
    COMPONENT(InstantBoosterView, Component)
};
