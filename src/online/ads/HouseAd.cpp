/*
 * Shows a full-screen ad, runs its countdown and tells the caller whether it was watched to the
 * end. Present stores the callback and stops game time before it starts Play. Both the end of Play
 * and the close button destroy the object, so OnDestroy is the one place that gives time back and
 * answers the caller.
 */
#include "online/ads/HouseAd.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(HouseAd,
        FIELDS(countdownText, countdownRing, rewardHint, rewardEarned, rewardedSeconds, interstitialSeconds,
               earnedSeconds),
        HANDLERS(OnPressedClose))

bool HouseAd::Present(bool givesReward, std::function<void(bool)> closed)
{
    const auto prefab = Prefab<HouseAd>::Load("Popups/HouseAd");
    if (!prefab)
        return false;
    const Ref<HouseAd> ad = Instantiate(prefab);
    Scenes::KeepAcrossScenes(*ad->GetObject());
    ad->closed = std::move(closed);
    ad->HoldGameTime();
    ad->StartRoutine(ad->Play(givesReward));
    return true;
}

Routine HouseAd::Play(bool givesReward)
{
    rewardHint->SetActive(givesReward);
    const float length = givesReward ? rewardedSeconds : interstitialSeconds;
    for (float left = length; left > 0; left -= Time::RealDelta()) {
        // Rounded up, so 5 seconds start at "5" and the last 0.2 still reads "1".
        countdownText->SetText(std::to_string(int(std::ceil(left))));
        countdownRing->SetFillAmount(left / length);
        co_await NextFrame();
    }

    // Set before the earned message, so closing during that pause still counts as watched.
    watchedToEnd = true;
    if (givesReward) {
        rewardHint->SetActive(false);
        countdownText->SetActive(false);
        countdownRing->SetFillAmount(0);
        rewardEarned->SetActive(true);
        co_await RealSeconds(earnedSeconds);
    }
    Destroy(GetObject());
}

void HouseAd::OnPressedClose()
{
    Destroy(GetObject());
}

void HouseAd::OnFrame()
{
    // Stops time again if other code restarted it.
    if (closed)
        HoldGameTime();
}

void HouseAd::HoldGameTime()
{
    if (Time::Scale() == 0)
        return;
    heldTimeScale = Time::Scale();
    Time::SetScale(0);
}

void HouseAd::OnDestroy()
{
    if (heldTimeScale > 0 && Time::Scale() == 0)
        Time::SetScale(heldTimeScale);
    if (closed)
        closed(watchedToEnd);
}
