#pragma once

#include "engine/scene/Component.h"

/// The reward cards after a league run, from the fourth race of the game on.
class EndGameRewards : public Component {
    COMPONENT(EndGameRewards, Component)

public:
    /// Set when a rewarded card advert of this screen has been watched: no interstitial follows.
    bool dontShowRewardedAd = false;

private:
    void OnEnable() override;
};
