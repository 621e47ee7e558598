/*
 * Takes two ad units from loading through display to the end, each step posted through Services so
 * that its events come later than the call. The units share `onScreen`, which lets one ad be up at
 * a time, and `initialized`, without which no load succeeds.
 */
#include "services/ads/Ads.h"

#include "services/Services.h"

#include <utility>

namespace {

Ads::Presenter presenter;
const AdUnit* onScreen = nullptr;
bool initialized = false;

} // namespace

void AdUnit::Load()
{
    if (loading || (loaded && Services::IsUp(Service::Ads)))
        return;
    loading = true;
    Services::Post(nullptr, [this] {
        loading = false;
        loaded = initialized && Services::IsReachable(Service::Ads);
        (loaded ? OnLoaded : OnLoadFailed).SafeInvoke();
    });
}

bool AdUnit::IsReady() const
{
    return loaded && !onScreen && Services::IsUp(Service::Ads);
}

void AdUnit::Show()
{
    // The ad is used up at the call, not at the display, so a second Show in the same frame passes
    // false and ends in OnDisplayFailed.
    Services::Post(nullptr, [this, wasReady = std::exchange(loaded, false)] { Display(wasReady); });
}

void AdUnit::Display(bool wasReady)
{
    if (!wasReady || onScreen || !Services::IsReachable(Service::Ads))
        return OnDisplayFailed.SafeInvoke();

    // Posting End keeps it behind the assignment of `onScreen` below, even when a presenter calls
    // `closed` before it returns.
    const auto closed = [this](bool watchedToEnd) { Services::Post(nullptr, [=, this] { End(watchedToEnd); }); };
    bool shown = !presenter;
    if (presenter)
        Guarded("ad presenter", [&] { shown = presenter(givesReward, closed); });
    else
        closed(true);
    onScreen = shown ? this : nullptr;
    (shown ? OnDisplayed : OnDisplayFailed).SafeInvoke();
}

void AdUnit::End(bool watchedToEnd)
{
    // Drops the end of an ad that was not put up or has already ended.
    if (onScreen != this)
        return;
    onScreen = nullptr;
    if (givesReward && watchedToEnd)
        OnRewarded.SafeInvoke();
    OnHidden.SafeInvoke();
}

namespace Ads {

void Initialize(const Trackable* owner, std::function<void(bool)> answer)
{
    Services::Post(owner, [answer = std::move(answer)] {
        initialized = initialized || Services::IsReachable(Service::Ads);
        answer(initialized);
    });
}

AdUnit& Interstitial()
{
    static AdUnit unit{false};
    return unit;
}

AdUnit& Rewarded()
{
    static AdUnit unit{true};
    return unit;
}

void SetPresenter(Presenter newPresenter)
{
    presenter = std::move(newPresenter);
}

} // namespace Ads
