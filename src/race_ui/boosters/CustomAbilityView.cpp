/*
 * Draws one booster button from a few flags: locked, empty, cooling and ready. The booster's
 * events drive it: becoming unusable closes the button and drains a ring for the length of the
 * effect, and becoming usable makes it ready. StartTimer animates the cooldown beside these events
 * and does not itself make the button ready. The lock and the cooldown are shown through
 * RefreshState, which chooses between the marks, the count and the refill button.
 */
#include "race_ui/boosters/CustomAbilityView.h"

#include "abilities/boosters/Booster.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerTrigger.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "race_ui/reactions/GameplayReactionManager.h"

REFLECT(CustomAbilityView,
        FIELDS(lockGameObject, abilityImage, cooldonwText, countOfBooster, AdsButton, activeAbilityFX, countZeroSprite,
               ablityBackgroundImage, backgroundImage, backgroundFillImage, cancelImage, boosterStateNo,
               boosterStateYes, AbiltyActiveCircle, AbiltyFrame, boosterInfoText, boosterBG, boosterBGGray),
        OPTIONAL(oneTouchActivate, coolDownPill), HANDLERS(HandePressedAdButton, OnPressedOneTouch))

namespace {

constexpr Color ReadyBlinkColor{0.65f, 0.65f, 0.65f, 0.1f};
constexpr float ReadyBlinkTime = 0.25f;
constexpr int ReadyBlinks = 3;

} // namespace

void CustomAbilityView::SetCustomAbilityView(Booster& booster)
{
    boosterPreset = GameData::FindBooster(booster.boosterId);
    abilityImage->SetSprite(booster.abilityViewSprite);
    ablityBackgroundImage->SetSprite(booster.abilityViewSprite);
    for (const Ref<Image>& accent : {AbiltyFrame, AbiltyActiveCircle, activeAbilityFX->GetComponent<Image>()})
        accent->SetColor(boosterPreset->color);
    crossValue = booster.coolDownCross;
    SetConsumed();
    booster.OnAbilityNonUsable.Add(this, &CustomAbilityView::CloseAbility);
    booster.OnAbilityUsable.Add(this, &CustomAbilityView::OpenAbility);
}

void CustomAbilityView::SetSlotKey(int slot)
{
    // Slot 0 takes the key "1". value() throws if the text names no key.
    GetComponent<PointerTrigger>()->key = TextForm<KeyList>::Parse(std::to_string(slot + 1)).value();
}

void CustomAbilityView::SetConsumed()
{
    abilityImage->SetFillAmount(0);
    activeAbilityFX->SetActive(false);
}

void CustomAbilityView::SetReady()
{
    viewInteractable = true;
    abilityImage->SetFillAmount(1);
    activeAbilityFX->SetActive(!remainingCountisZero);
    // An unfinished blink is ended and white restored, since the yoyo returns to the colour it
    // starts from. Three blinks are 6 legs of 0.25 s, 1.5 s in all.
    Tween::Kill(backgroundImage);
    backgroundImage->SetColor(Colors::White);
    Tween::Tint(backgroundImage, ReadyBlinkColor, ReadyBlinkTime).SetLoops(2 * ReadyBlinks, LoopType::Yoyo);
}

void CustomAbilityView::OpenAbility()
{
    SetReady();
    if (const Ref<GameplayReactionManager> reactions = GameplayReactionManager::Instance())
        reactions->PlayBoosterReady(*boosterPreset);
}

void CustomAbilityView::CloseAbility(const Ref<Booster>& booster)
{
    ++firings;
    viewInteractable = false;
    activeAbilityFX->SetActive(false);
    ringDrain.Stop();
    // A duration at the opponent comes first: 3 s there and 5 s at the player give 3, while 0 and
    // 5 give 5.
    ringDrain = StartRoutine(
        DrainRing(booster->durationAtOpponent > 0 ? booster->durationAtOpponent : booster->durationAtPlayer));
}

Routine CustomAbilityView::DrainRing(float duration)
{
    const Ref<Object> ring = AbiltyActiveCircle->GetObject()->Parent();
    AbiltyFrame->SetActive(false);
    ring->SetActive(true);
    // A duration of 0 skips the loop, so the division is never by zero. At 1 s of 4 the ring is
    // 0.75 full, and a time scale of 0 holds it still.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta() * Time::Scale()) {
        AbiltyActiveCircle->SetFillAmount(1 - elapsed / duration);
        co_await NextFrame();
    }
    ring->SetActive(false);
    AbiltyActiveCircle->SetFillAmount(1);
    AbiltyFrame->SetActive(true);
}

void CustomAbilityView::StartTimer(float maxTime, float time)
{
    if (GetObject()->IsActiveInHierarchy()) {
        slideEnum.Stop();
        slideEnum = StartRoutine(Slide(maxTime, time));
    }
    ShowStateMark(PlayerProfile::InstantBoosterCount() > 0 && isFirstCompleted &&
                  PlayerCarAbilityViewController::AreInstantsUnlocked());
}

Routine CustomAbilityView::Slide(float maxTime, float time)
{
    inSlide = true;
    cooldonwText->SetText(std::to_string(int(time)));
    RefreshState();
    while (time > 0) {
        co_await NextFrame();
        // crossValue is the speed of the cooldown: at 2, a cooldown of 10 s is over in 5.
        time -= Time::Delta() * crossValue;
        ShowProgress((maxTime - time) / maxTime);
        // Shows the second under way, so 2.4 s left reads 3 and the last second reads 1 rather
        // than 0.
        cooldonwText->SetText(std::to_string(int(time) + 1));
    }
    // Cleared before ShowStateMark, which hides the seconds by way of RefreshState. The event
    // comes last, so its listeners find the button finished.
    inSlide = false;
    ShowProgress(1);
    activeAbilityFX->SetActive(!remainingCountisZero);
    ShowStateMark(true);
    OnTimerEnded.SafeInvoke(this);
}

void CustomAbilityView::ShowProgress(float share)
{
    abilityImage->SetFillAmount(share);
    backgroundFillImage->SetFillAmount(share);
}

void CustomAbilityView::TimerFinished()
{
    // Stopping the routine skips its ending, so OnTimerEnded is not raised on this path.
    slideEnum.Stop();
    inSlide = false;
    RefreshState();
    ShowProgress(1);
}

void CustomAbilityView::SetViewDefault()
{
    viewInteractable = true;
    inSlide = false;
    RefreshState();
    ShowProgress(1);
}

void CustomAbilityView::ShowAbilityView()
{
    boosterInfoText->SetText("");
}

void CustomAbilityView::ShowStateMark(bool yes)
{
    stateMarkYes = yes;
    RefreshState();
}

void CustomAbilityView::ShowLocked(bool isLocked)
{
    locked = isLocked;
    RefreshState();
}

// Locked, empty and cooling each take the button alone, in that order: their marks over one another cannot be read.
void CustomAbilityView::RefreshState()
{
    const bool empty = remainingCountisZero;
    const bool usable = !empty && !locked;
    (coolDownPill ? coolDownPill : cooldonwText->GetObject())->SetActive(inSlide && usable);
    countOfBooster->GetObject()->Parent()->SetActive(usable);
    countZeroSprite->SetActive(false);
    // The lock outranks the refill: a locked button with no uses left does not offer an ad.
    AdsButton->SetActive(empty && !locked);
    boosterStateYes->SetActive(usable && stateMarkYes);
    boosterStateNo->SetActive(usable && !stateMarkYes);
}

void CustomAbilityView::ShowAiming(bool aiming)
{
    isExit = false;
    abilityImage->SetColor(aiming ? Colors::Grey : Colors::White);
    cancelImage->SetActive(aiming);
}

void CustomAbilityView::ShowUnlimited()
{
    remainingCountisZero = false;
    countOfBooster->SetText("∞");
}

void CustomAbilityView::ShowRemaining(int amount)
{
    const bool empty = amount <= 0;
    countOfBooster->SetText(std::to_string(amount));
    countOfBooster->SetColor(empty ? Colors::Red : Colors::White);
    // exchange stores the new state and returns the old. Going from 3 to 2 changes only the
    // number; 1 to 0, or 0 to 3, goes on to swap the look.
    if (std::exchange(remainingCountisZero, empty) == empty)
        return;
    backgroundImage->SetSprite(empty ? boosterBGGray : boosterBG);
    backgroundFillImage->SetSprite(empty ? boosterBGGray : boosterBG);
    abilityImage->grey = empty;
    activeAbilityFX->SetActive(!empty && !inSlide);
    // Both marks are hidden while it is empty, whatever is passed; after a refill the mark turns
    // to no.
    ShowStateMark(empty);
}
