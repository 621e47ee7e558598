#pragma once

#include "engine/scene/Component.h"

class AdUnit;

/// The game's only door to ads. It keeps an interstitial and a rewarded ad loaded, and grants nothing itself: a feature
/// tests IsRewardedVideoAvailable, puts its handler into the slot of one reward kind and shows an ad of that kind.
class AdvertisementController : public Component {
    COMPONENT(AdvertisementController, Component)

public:
    // The reward slots. Each is emptied once it has paid.
    Event<> OnSuccesfullCompletedRewardedCardAd;
    Event<> RewardQualify;
    Event<> CoinRewardSuccesfullEvent;

    // These are never emptied here.
    /// Any rewarded ad has closed, with or without its reward, which comes first.
    Event<> OnCoinRewardCancelledEvent;
    /// A rewarded ad could not be displayed; no close follows.
    Event<> OnFailedShowRewardedAd;
    Event<> OnSuccesfullyFinishedIntersitatialAd;
    Event<> OnFailedShowIntersititialAd;

    /// Coins added when a reward of the coin kind arrives.
    int rewardCoinAmount = 0;

    /// Makes one when no scene has it. Ads are ready two frames after it wakes.
    static Ref<AdvertisementController> Instance();

    /// These ask for a load when nothing is loaded.
    bool IsRewardedVideoAvailable();
    bool IsInterstitialVideoAvailable();
    /// A minute has passed since the last interstitial closed.
    bool CanShowIntersitial() const;

    void ShowRewardedCardAd(const std::string& eventName, const std::string& place, const std::string& reward);
    void ShowRewardedCoinAd(const std::string& eventName, const std::string& place, const std::string& reward);
    void ShowRewardedQualify(const std::string& eventName, const std::string& place, const std::string& reward);
    void ShowIntersitialAd(const std::string& place, const std::string& reward);

    void LoadInterstitialAd();
    void LoadRewardedAd();

private:
    enum class RewardKind { None, Card, Coin, Qualify };

    struct Retry {
        int failedLoads = 0;
        RoutineHandle timer;
    };

    void OnWake() override;
    void StartClient();
    void HandleClientStarted();
    void KeepLoaded(AdUnit& unit, Retry& retry);
    void ShowRewardedWithBanner(RewardKind kind, const std::string& eventName, const std::string& place,
                                const std::string& reward);
    void ShowRewarded(RewardKind kind, const std::string& eventName, const std::string& place,
                      const std::string& reward);

    void HandleInterstitialDisplayFailed();
    void HandleInterstitialHidden();
    void HandleRewardedDisplayed();
    void HandleRewardedDisplayFailed();
    void HandleRewardedHidden();
    void HandleReward();

    inline static Ref<AdvertisementController> instance;

    bool isInitiliazed = false;
    /// Only the latest show's kind can be paid.
    RewardKind armed = RewardKind::None;
    std::optional<std::string> RewardedAdEventName;
    /// In real time.
    std::optional<double> interstitialClosedAt;
    Retry retryAttemptInterstitial;
    Retry retryAttempt;
};
