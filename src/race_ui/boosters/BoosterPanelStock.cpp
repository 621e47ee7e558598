/*
 * Keeps the stock of boosters and instant boosters on the panel and refills a booster through a
 * rewarded ad. Instants have one cooldown, shared by all the buttons. An ad freezes the race, its
 * reward refills the button that asked for it, and the race resumes through a countdown where the
 * interface offers one. A booster's count is changed in the running booster, in its saved data and
 * on its button together, so that the three agree.
 */
#include "abilities/boosters/Booster.h"
#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "core/util/Collections.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Lists.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "leagues/RegimeProfile.h"
#include "online/ads/AdvertisementController.h"
#include "race_ui/GamePlayUi.h"
#include "race_ui/TimeScaleController.h"
#include "race_ui/boosters/CustomAbilityView.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "race_ui/results/CountdownPanel.h"

namespace {

constexpr int InstantUnlockLevel = 3;
constexpr float InstantCoolDownTime = 3;
constexpr float CountPulseScale = 1.4f;
constexpr float BlinkSeconds = 1.5f;
constexpr int UsesPerRefill = 3;
constexpr float CountdownLingerSeconds = 0.2f;

/// Out to `scale` in `time`, and back again.
Tween Pulse(Ref<Label> label, float scale, float time)
{
    // A pulse cut short leaves the label partly grown, and the yoyo would return to that size.
    // Killing it and starting from 1 keeps repeated pulses from piling up.
    Tween::KillOn(label);
    label->GetObject()->SetLocalScale(1);
    return Tween::Scale(label, scale, time).SetLoops(2, LoopType::Yoyo);
}

Tween Flash(Ref<Image> image, Color color, float time, int flashes)
{
    Tween::Kill(image);
    image->SetColor(Colors::White);
    // Each flash is two legs, there and back: 3 flashes of 0.2 s make 6 legs and last 1.2 s.
    return Tween::Tint(image, color, time).SetLoops(2 * flashes, LoopType::Yoyo);
}

} // namespace

bool PlayerCarAbilityViewController::AreInstantsUnlocked()
{
    const int trophies = RegimeProfile::GetRegimeTrophy(GameData::StreetRegimeId);
    return RegimeProfile::GetRegimeTrophyLevel(trophies) >= InstantUnlockLevel;
}

void PlayerCarAbilityViewController::SetInstantBoosterView()
{
    instantBoosterText->SetText(std::to_string(PlayerProfile::InstantBoosterCount()));
    // A player who has none, and cannot come by any yet, is not shown an empty stock.
    instantBoosterStock->SetActive(limitlessInstant || PlayerProfile::InstantBoosterCount() > 0 ||
                                   AreInstantsUnlocked());
    instantBoosterText->SetActive(!limitlessInstant);
    instantBoosterTextEndless->SetActive(limitlessInstant);
}

void PlayerCarAbilityViewController::HandleInitInstantBoosterAfterLastCollDownFinish()
{
    instantBoosterParent->SetActive(true);
    for (const auto& [view, booster] : abilityViewCustom)
        view->isNotUsableInstantBooster = false;
}

void PlayerCarAbilityViewController::HandleReduceAbilityView()
{
    instantBoosterUsed->Play();
    if (!limitlessInstant)
        PlayerProfile::SetInstantBoosterCount(PlayerProfile::InstantBoosterCount() - 1);
    LocalizationController::GetTranslateText("RegimeScene", "InstantUsedText",
                                             [this](const std::string& message) { SetBoosterTextState(message); });
}

void PlayerCarAbilityViewController::HandleShowInstantBoosterFill(View view)
{
    if (!AreInstantsUnlocked())
        return;
    StartInstantBoosterCoolDown();
    // The masks are matched to the buttons by position, so maskFillList must follow the order of
    // abilityViewCustom.
    const int position = CollectionExtensionMethos::IndexOfDictionaryKey(abilityViewCustom, view);
    const Ref<Object> mask = maskFillList.at(size_t(position));
    const Ref<Image> fill = mask->Child(0)->GetComponent<Image>();
    mask->SetActive(true);
    Tween::Sequence(fill).Append(Tween::Fill(fill, 1, 0.5f)).Append(Tween::Fill(fill, 0, 0.25f));
    Flash(instantBoosterImage, Colors::Green, 0.4f, 1);
    Pulse(instantBoosterText, CountPulseScale, 0.4f);
}

void PlayerCarAbilityViewController::StartInstantBoosterCoolDown()
{
    for (const auto& [view, booster] : abilityViewCustom) {
        view->isNotUsableInstantBooster = true;
        if (booster && !booster->Usable && view->inSlide)
            view->ShowStateMark(false);
    }
    // Another use during the cooldown starts it over at the full 3 s; two routines at once would
    // fight over the same image.
    instantBoosterCoolDown.Stop();
    instantBoosterCoolDown = StartRoutine(CoolDownInstants());
}

Routine PlayerCarAbilityViewController::CoolDownInstants()
{
    for (float remaining = InstantCoolDownTime; remaining > 0; remaining -= Time::Delta()) {
        instantBoosterCoolDownImage->SetFillAmount(remaining / InstantCoolDownTime);
        co_await NextFrame();
    }
    instantBoosterCoolDownImage->SetFillAmount(0);
    for (const auto& [view, booster] : abilityViewCustom) {
        view->isNotUsableInstantBooster = false;
        if (PlayerProfile::InstantBoosterCount() > 0)
            view->ShowStateMark(true);
    }
}

void PlayerCarAbilityViewController::Blink()
{
    // exchange returns the old flag, so calls during a blink are dropped. The flag holds for 1.5
    // s, longer than the 1.2 s flash and the 1 s pulse.
    if (std::exchange(blinkAnim, true))
        return;
    Flash(instantBoosterImage, Colors::Red, 0.2f, 3).SetEase(Ease::Linear).SetUnscaled();
    Pulse(instantBoosterText, CountPulseScale, 0.5f).SetEase(Ease::Linear).SetUnscaled();
    Tween::DelayedCall(this, BlinkSeconds, [this] { blinkAnim = false; }).SetUnscaled();
}

bool PlayerCarAbilityViewController::IsCounted(const CustomAbilityView& view)
{
    return view.boosterPreset->countedBooster &&
           !Lists::Contains(limitlessCountableBoosters, view.boosterPreset->AbilityId);
}

void PlayerCarAbilityViewController::ChangeRemaining(Ref<Booster> booster, int change)
{
    // A reference, so the booster itself changes. With 1 left, a change of -2 gives 0, and that
    // clamped amount is what is saved and shown.
    int& remaining = booster->playerBoosterData.remainingAmount;
    remaining = std::max(remaining + change, 0);
    if (std::optional<PlayerBoosterData> stored = PlayerProfile::GetPlayerAbilityData(booster->boosterId)) {
        stored->remainingAmount = remaining;
        PlayerProfile::SavePlayerAbilityData(*stored, true);
    }
    ViewOf(booster)->ShowRemaining(remaining);
}

void PlayerCarAbilityViewController::HandlePressedAdButton(View view)
{
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    if (!ads->IsRewardedVideoAvailable()) {
        if (const Ref<GamePlayUi> ui = GamePlayUi::Instance())
            ui->ShowNoAdNotice();
        return;
    }
    // An earlier countdown would set the time scale back to 1 at its end, in the middle of the new
    // ad.
    if (countdownPanel)
        Destroy(countdownPanel->GetObject());
    ads->OnSuccesfullCompletedRewardedCardAd.Set(this, [this, view] { Refill(view); });
    ads->OnCoinRewardCancelledEvent.Set(this, &Self::ResumeAfterAd);
    ads->OnFailedShowRewardedAd.Add(this, &Self::ResumeAfterAd);
    TimeScaleController::SetTimeScale(0);
    ads->ShowRewardedCardAd("", "", "");
}

void PlayerCarAbilityViewController::Refill(View view)
{
    if (const Ref<Booster> booster = BoosterOf(view)) {
        ChangeRemaining(booster, UsesPerRefill);
        // Unscaled, because the race may still be frozen behind the ad.
        Pulse(view->countOfBooster, 3, 0.75f).SetUnscaled();
    }
}

// However the ad has ended: with its reward, without it, or before it began.
void PlayerCarAbilityViewController::ResumeAfterAd()
{
    AdvertisementController& ads = *AdvertisementController::Instance();
    // The next ad subscribes afresh. A reward handler left behind would still hold the earlier
    // button and could refill that one.
    ads.OnSuccesfullCompletedRewardedCardAd.RemoveAll(this);
    ads.OnCoinRewardCancelledEvent.RemoveAll(this);
    ads.OnFailedShowRewardedAd.RemoveAll(this);

    const Ref<GamePlayUi> ui = GamePlayUi::Instance();
    // Without this interface there is no countdown to wait for, so the race goes on at once.
    if (!ui) {
        TimeScaleController::SetTimeScale(1);
        return;
    }
    countdownPanel = ui->GetCountDownPanel();
    countdownPanel->SetActive(true);
    // The lambda holds its own reference to the panel, so it closes this one even if
    // countdownPanel has moved on. The race restarts when the count ends, and the panel goes 0.2 s
    // later.
    countdownPanel->StartCounter([panel = countdownPanel] {
        TimeScaleController::SetTimeScale(1);
        panel->DestroyItself(CountdownLingerSeconds);
    });
}
