#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// A perfect launch for a rewarded advert, from the booster cards or a boss race's retry. It stays open after the
/// reward; its opener decides what follows.
class PerfectLaunchPopup : public Component {
    COMPONENT(PerfectLaunchPopup, Component)

public:
    static constexpr const char* Path = "Popups/MenuScenePopups/PerfectLaunchPopup";

    /// After the reward has been granted.
    Event<> OnAdCompleted;

    void OnPressedWatch();
    void OnPressedClose();
    void OnPressedShop();

    Ref<Object> shopButton;
    /// Shown once the launch is won.
    Ref<Object> rewardView;

private:
    void OnWake() override;
    void HandleReward();
};
