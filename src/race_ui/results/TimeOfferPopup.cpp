/*
 * Presents the offer and ends it with one of two events, for taken or declined. The game's sound
 * is hushed while the offer waits for an answer, and both buttons bring it back before they do
 * anything else. After a taken offer, StartCounter can turn the same popup into the countdown.
 */
#include "race_ui/results/TimeOfferPopup.h"

#include "core/settings/SettingsProfile.h"
#include "core/sound/SoundController.h"
#include "core/util/ActionExtentions.h"
#include "engine/ui/Label.h"
#include "menu/widgets/RewardedAd.h"
#include "race/stage/StageController.h"

REFLECT(TimeOfferPopup, FIELDS(adIcon, freeTag, adPanel, counterText),
        HANDLERS(HandlePressedWatchAd, HandlePressedNoThanks))

namespace {

/// Sounds that the player has switched off stay off.
void HushSounds(bool hushed)
{
    if (const auto sound = SoundController::Instance())
        sound->HandleChangedGameSoundState(!hushed && SettingsProfile::IsGameSoundOpen());
}

} // namespace

void TimeOfferPopup::OnEnable()
{
    adIcon->SetActive(!StageController::HasFreeOffer());
    freeTag->SetActive(StageController::HasFreeOffer());
    HushSounds(true);
}

void TimeOfferPopup::HandlePressedWatchAd()
{
    HushSounds(false);
    // A free offer is used up first and counts as taken without an ad.
    if (StageController::TakeFreeOffer())
        return OnCompletedRewardedAd.SafeInvoke();

    // If no ad can be shown, the offer ends as declined, so the opener still gets an answer.
    if (!RewardedAd::TryShow(this, [this] { OnCompletedRewardedAd.SafeInvoke(); }))
        OnPressedNoThanks.SafeInvoke();
}

void TimeOfferPopup::HandlePressedNoThanks()
{
    HushSounds(false);
    OnPressedNoThanks.SafeInvoke();
}

void TimeOfferPopup::StartCounter(Action action)
{
    adPanel->SetActive(false);
    counterText->SetActive(true);
    StartRoutine(CountDown(std::move(action)));
}

Routine TimeOfferPopup::CountDown(Action action)
{
    for (int seconds = 3; seconds > 0; --seconds) {
        counterText->SetText(std::to_string(seconds));
        // Waits in real time, since game time stands still in a frozen race.
        co_await RealSeconds(1);
    }
    ActionExtentions::SafeInvoke(action);
}
