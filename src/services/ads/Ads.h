#pragma once

#include "engine/base/Event.h"

/// One kind of full-screen ad. Its events are raised in a later frame than the call that causes them. Every show ends
/// in OnHidden or OnDisplayFailed; a reward comes before OnHidden, and not when the ad was closed early.
class AdUnit {
public:
    Event<> OnLoaded;
    Event<> OnLoadFailed;
    Event<> OnDisplayed;
    Event<> OnDisplayFailed;
    Event<> OnRewarded;
    Event<> OnHidden;

    explicit AdUnit(bool givesReward) : givesReward(givesReward) {}

    /// Does nothing while an ad is loading or loaded.
    void Load();
    /// Never while an ad is on screen.
    bool IsReady() const;
    /// Uses up the loaded ad. Fails without one, or while another ad is on screen.
    void Show();

private:
    void Display(bool wasReady);
    void End(bool watchedToEnd);

    bool givesReward;
    bool loading = false;
    bool loaded = false;
};

/// The game's own house ads, which need no network account, key or unit id.
namespace Ads {

void Initialize(const Trackable* owner, std::function<void(bool succeeded)> answer);
AdUnit& Interstitial();
AdUnit& Rewarded();

/// Puts an ad on screen and calls `closed` when it has gone; returns false when it cannot.
using Presenter = std::function<bool(bool givesReward, std::function<void(bool watchedToEnd)> closed)>;
/// Without a presenter an ad counts as watched as soon as it is displayed.
void SetPresenter(Presenter presenter);

} // namespace Ads
