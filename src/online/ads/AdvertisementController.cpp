/*
 * Drives the interstitial and the rewarded ad unit through one surviving controller. Waking
 * subscribes to the display events and starts the client; once that succeeds, each unit gets load
 * handlers that retry with growing delays. A rewarded show stores its kind in armed, mutes the
 * sound and hands over to the unit. A failed display, a close and a reward each restore the sound,
 * and the first two also load the next ad. HandleReward pays the slot of the armed kind, so
 * callers must fill that slot before showing.
 */
#include "online/ads/AdvertisementController.h"

#include "core/profile/PlayerProfile.h"
#include "core/settings/SettingsProfile.h"
#include "core/util/LogHelper.h"
#include "engine/scene/Scenes.h"
#include "online/ads/AdBanner.h"
#include "online/analytics/AnalyticController.h"
#include "race/flow/GameController.h"
#include "services/ads/Ads.h"

REFLECT(AdvertisementController)

namespace {

constexpr float StartRetrySeconds = 10;
/// A failed load is retried after 2, 4, 8 ... seconds, up to this power of two.
constexpr int LongestBackOff = 6;
constexpr double InterstitialGapSeconds = 60;
/// Real time that the banner over a coin or qualifying advert stays.
constexpr float RewardedBannerSeconds = 2;

// Nothing is written to the settings here, so RestoreSound can still read the player's own choice
// from them.
void SetSound(bool effects, bool music)
{
    SettingsProfile::OnGameSoundStateChanged.SafeInvoke(effects);
    SettingsProfile::OnGameMusicStateChanged.SafeInvoke(music);
}

// Can run twice for one ad, at the reward and again at the close; sending the stored settings a
// second time gives the same state.
void RestoreSound()
{
    SetSound(SettingsProfile::IsGameSoundOpen(), SettingsProfile::IsGameMusicOpen());
}

bool IsReadyElseLoad(AdUnit& unit)
{
    unit.Load();
    return unit.IsReady();
}

/// Emptied first, so that a handler can fill the slot again for a following ad.
void Pay(Event<>& slot)
{
    std::exchange(slot, {}).SafeInvoke();
}

} // namespace

Ref<AdvertisementController> AdvertisementController::Instance()
{
    if (!Scenes::FindOnce(instance))
        instance = Object::Create("AdvertisementController")->AddComponent<AdvertisementController>();
    return instance;
}

void AdvertisementController::OnWake()
{
    // A scene that is loaded again brings a second controller, which would hear every ad as well.
    if (instance && instance != this)
        return Destroy(Ref<Component>(this));
    instance = this;
    Scenes::KeepAcrossScenes(*GetObject());

    // Heard from the start, so that even a show before the client is up comes to an end.
    Ads::Interstitial().OnDisplayFailed.Add(this, &AdvertisementController::HandleInterstitialDisplayFailed);
    Ads::Interstitial().OnHidden.Add(this, &AdvertisementController::HandleInterstitialHidden);
    Ads::Rewarded().OnDisplayed.Add(this, &AdvertisementController::HandleRewardedDisplayed);
    Ads::Rewarded().OnDisplayFailed.Add(this, &AdvertisementController::HandleRewardedDisplayFailed);
    Ads::Rewarded().OnHidden.Add(this, &AdvertisementController::HandleRewardedHidden);
    Ads::Rewarded().OnRewarded.Add(this, &AdvertisementController::HandleReward);
    StartClient();
}

void AdvertisementController::StartClient()
{
    // Tried again ten seconds after each failure. The load handlers are added only on success, so
    // failed attempts do not pile them up.
    Ads::Initialize(this, [this](bool succeeded) {
        if (succeeded)
            HandleClientStarted();
        else
            CallAfter(StartRetrySeconds, [this] { StartClient(); });
    });
}

void AdvertisementController::HandleClientStarted()
{
    LogHelper::LogDebug("App Lovin İnitiliazed");
    KeepLoaded(Ads::Interstitial(), retryAttemptInterstitial);
    KeepLoaded(Ads::Rewarded(), retryAttempt);
    isInitiliazed = true;
}

void AdvertisementController::KeepLoaded(AdUnit& unit, Retry& retry)
{
    // The handlers hold retry by reference, so it must be a member that lives as long as they do,
    // not a local.
    unit.OnLoaded.Add(this, [&retry] { retry.failedLoads = 0; });
    unit.OnLoadFailed.Add(this, [this, &unit, &retry] {
        // The first failure waits 1 << 1 = 2 seconds, the third 8, the sixth and later ones 1 << 6
        // = 64, until a successful load sets the count back to 0.
        retry.failedLoads = std::min(retry.failedLoads + 1, LongestBackOff);
        // Availability tests ask for loads too; their failures must not each start a chain of retries.
        retry.timer.Stop();
        retry.timer = CallAfter(float(1 << retry.failedLoads), [&unit] { unit.Load(); });
    });
    unit.Load();
}

bool AdvertisementController::IsRewardedVideoAvailable()
{
    // The tests stop at the first false, so no load is asked for here before the client is up or
    // without internet.
    return isInitiliazed && GameController::haveInternet && IsReadyElseLoad(Ads::Rewarded());
}

bool AdvertisementController::IsInterstitialVideoAvailable()
{
    return IsReadyElseLoad(Ads::Interstitial());
}

bool AdvertisementController::CanShowIntersitial() const
{
    // True as long as no interstitial has closed. After a close at 100.0, a call at 159.9 gives
    // false and one at 160.0 true. ShowIntersitialAd does not test this itself; the caller has to.
    return !interstitialClosedAt || Time::PreciseRealNow() - *interstitialClosedAt >= InterstitialGapSeconds;
}

void AdvertisementController::LoadInterstitialAd()
{
    Ads::Interstitial().Load();
}

void AdvertisementController::LoadRewardedAd()
{
    Ads::Rewarded().Load();
}

void AdvertisementController::ShowRewardedCardAd(const std::string& eventName, const std::string& place,
                                                 const std::string& reward)
{
    ShowRewarded(RewardKind::Card, eventName, place, reward);
}

void AdvertisementController::ShowRewardedCoinAd(const std::string& eventName, const std::string& place,
                                                 const std::string& reward)
{
    ShowRewardedWithBanner(RewardKind::Coin, eventName, place, reward);
}

void AdvertisementController::ShowRewardedQualify(const std::string& eventName, const std::string& place,
                                                  const std::string& reward)
{
    ShowRewardedWithBanner(RewardKind::Qualify, eventName, place, reward);
}

void AdvertisementController::ShowRewardedWithBanner(RewardKind kind, const std::string& eventName,
                                                     const std::string& place, const std::string& reward)
{
    // The banner runs over the advert; it does not hold it back.
    if (IsRewardedVideoAvailable())
        if (const Ref<AdBanner> banner = AdBanner::Instance())
            banner->SpawnRewardedAdBanner(RewardedBannerSeconds, nullptr);
    ShowRewarded(kind, eventName, place, reward);
}

void AdvertisementController::ShowRewarded(RewardKind kind, const std::string& eventName, const std::string& place,
                                           const std::string& reward)
{
    Log::Debug("Rewarded ad '{}' at '{}' for '{}'", eventName, place, reward);
    RewardedAdEventName = eventName;
    // Set before Show, so that the reward finds its kind. A second show overwrites it, and a
    // reward then pays the newer kind.
    armed = kind;
    SetSound(false, false);
    Ads::Rewarded().Show();
}

void AdvertisementController::ShowIntersitialAd(const std::string& place, const std::string& reward)
{
    Log::Debug("Interstitial at '{}' for '{}'", place, reward);
    Ads::Interstitial().Show();
}

void AdvertisementController::HandleInterstitialDisplayFailed()
{
    RestoreSound();
    OnFailedShowIntersititialAd.SafeInvoke();
    LoadInterstitialAd();
}

void AdvertisementController::HandleInterstitialHidden()
{
    RestoreSound();
    interstitialClosedAt = Time::PreciseRealNow();
    OnSuccesfullyFinishedIntersitatialAd.SafeInvoke();
    LoadInterstitialAd();
}

void AdvertisementController::HandleRewardedDisplayed()
{
    // Reported when the ad appears, whether or not a reward follows. The name is empty only until
    // the first rewarded show; afterwards the latest one stays.
    if (RewardedAdEventName)
        AnalyticController::Instance()->AdCompleted(*RewardedAdEventName);
}

void AdvertisementController::HandleRewardedDisplayFailed()
{
    // Disarmed before the listeners run, so that one of them can show another ad and keep the kind
    // it arms.
    armed = RewardKind::None;
    RestoreSound();
    if (RewardedAdEventName)
        AnalyticController::Instance()->AdCancelled(*RewardedAdEventName);
    LoadRewardedAd();
    OnFailedShowRewardedAd.SafeInvoke();
}

void AdvertisementController::HandleRewardedHidden()
{
    RestoreSound();
    LoadRewardedAd();
    OnCoinRewardCancelledEvent.SafeInvoke();
}

void AdvertisementController::HandleReward()
{
    RestoreSound();
    // Taken out before paying: a second reward for the same show finds None and pays nothing, and
    // a handler that shows another ad keeps the kind it has just armed.
    switch (std::exchange(armed, RewardKind::None)) {
    case RewardKind::Card: return Pay(OnSuccesfullCompletedRewardedCardAd);
    case RewardKind::Qualify: return Pay(RewardQualify);
    case RewardKind::Coin:
        // The coins are added before the slot runs, so its handlers see the new balance: 200 coins
        // with a rewardCoinAmount of 50 are already 250.
        PlayerProfile::SetCoin(PlayerProfile::Coin() + rewardCoinAmount);
        return Pay(CoinRewardSuccesfullEvent);
    case RewardKind::None: return;
    }
}
