#pragma once

#include "engine/scene/Component.h"

/// The host of the short overlays around ads, kept across scenes once it has woken: a banner that says an advert is
/// coming, one for a rewarded advert, and a cover over the menu for its first second, so that a press meant for the
/// screen before does not land on it. The two banners are independent of each other.
class AdBanner : public Component {
    COMPONENT(AdBanner, Component)

public:
    static constexpr const char* SecureMainPath = "Popups/SecureMain";
    static constexpr const char* canvasPrefab = "Popups/GamePlayPopups/AdBanner";
    static constexpr const char* canvasRewardedPrefab = "Popups/GamePlayPopups/RewardedAdBanner";
    /// Game time.
    static constexpr float SecureMainSeconds = 1;

    /// The host, or the first among the loaded scenes; never one made for the asking. A destroyed host counts as none.
    static Ref<AdBanner> Instance();

    /// The cover over the menu, gone after a second.
    void SecureMainMenu();
    /// Shows the banner at the scene's root for `seconds` of real time, then runs `completed`. A banner of the same
    /// kind still on screen goes, and its callback with it.
    void SpawnAdBanner(float seconds, std::function<void()> completed);
    void SpawnRewardedAdBanner(float seconds, std::function<void()> completed);

private:
    struct Banner {
        RoutineHandle timer;
        Ref<Object> canvas;
    };

    void OnWake() override;
    void Spawn(Banner& banner, const char* path, float seconds, std::function<void()> completed);
    Routine RemoveLater(Ref<Object> canvas, float seconds, std::function<void()> completed);

    Banner adBanner;
    Banner rewardedBanner;

    inline static Ref<AdBanner> instance;
};
