#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

/// The full-screen ad. It counts down in real time and then closes by itself; the game stands still behind it, as it
/// would on a phone.
class HouseAd : public Component {
    COMPONENT(HouseAd, Component)

public:
    /// An Ads::Presenter. `closed` is called once, however the ad goes.
    static bool Present(bool givesReward, std::function<void(bool watchedToEnd)> closed);

    void OnPressedClose();

private:
    void OnFrame() override;
    void OnDestroy() override;
    Routine Play(bool givesReward);
    void HoldGameTime();

    Ref<Label> countdownText;
    Ref<Image> countdownRing;
    Ref<Object> rewardHint;
    Ref<Object> rewardEarned;
    float rewardedSeconds = 5;
    float interstitialSeconds = 3;
    float earnedSeconds = 0.7f;

    std::function<void(bool)> closed;
    bool watchedToEnd = false;
    /// The time scale to give back; 0 when the game was paused anyway.
    float heldTimeScale = 0;
};
