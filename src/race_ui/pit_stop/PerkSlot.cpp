/*
 * Runs one card of the pit stop or of a perk choice. For a booster, SetBoosterSlot starts
 * SpinSprite, which drops pictures through the card's window and ends in Settle, where the booster
 * really on offer appears. slotAnim is true from SetBoosterSlot until Settle and holds back
 * OnPressedPerkSlot meanwhile. The other buttons report straight to pitStopPanel, which has to be
 * set before they are pressed and before SetHealtSlot.
 */
#include "race_ui/pit_stop/PerkSlot.h"

#include "core/profile/ZorvathsProfile.h"
#include "core/save/StoredValue.h"
#include "core/util/Dotless.h"
#include "core/util/SetActiveIfBound.h"
#include "data/boosters/BoosterPreset.h"
#include "data/content/PerkScriptableObject.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/flow/GameController.h"
#include "race_ui/pit_stop/PitStopPanel.h"
#include "race_ui/pit_stop/PitStopTooltipPanel.h"
#include "vehicles/health/CarHealth.h"
#include "vehicles/health/CarHealthManager.h"
#include "vehicles/physics/CarController.h"

// Parts under OPTIONAL may be absent from a template, which is why HideMiniTooltip and Deactivate
// test several of them before use.
REFLECT(PerkSlot, FIELDS(perkImage, boosterSprites),
        OPTIONAL(perkName, countableAmount, MiniTooltipDescriptionText, DoubleHealthText, HealthProgressFillCurrent,
                 doubleHealtButton, countableBoosterShuffle, SelectButton, ShuffleBoostersButton, InfoButton),
        HANDLERS(HandlePressedPerkSlot, HandlePressedInfoButton, HandlePressedShuffle, HandlePressedCountableShuffle,
                 HandlePressedDoubleHealth))

namespace {

/// The picture falls from this far above its window's middle to as far below.
constexpr float SpinReach = 200;
constexpr int NumberOfSpins = 7;
constexpr float FirstMoveSeconds = 0.05f;
constexpr float SlowingSeconds = 0.03f;
constexpr float PauseSeconds = 0.05f;
constexpr float MiniTooltipSeconds = 10;
constexpr Color LowHealthColor{1, 0.3f, 0.37f, 1};
constexpr Color DeactivatedTint{0.5f, 0.5f, 0.5f, 1};

} // namespace

void PerkSlot::SetBoosterSlot(std::shared_ptr<BoosterPreset> booster)
{
    boosterPreset = std::move(booster);
    perkName->SetText(Text::Upper(boosterPreset->AbilityName));
    slotAnim = true;
    InfoButton->SetActive(false);
    HideMiniTooltip();
    // A re-roll can arrive on a slot that was filled before; two routines would fight over the
    // same picture.
    spin.Stop();
    spin = StartRoutine(SpinSprite());
}

/// A slot may be filled before its panel is shown.
void PerkSlot::OnEnable()
{
    // slotAnim is still true if the spin never reached Settle, so it starts over from the first
    // drop.
    if (slotAnim)
        spin = StartRoutine(SpinSprite());
}

// Each drop is 0.03 s slower than the last: 0.05 s, 0.08 s and so on to 0.23 s for the seventh.
// With the six pauses between them that is about 1.28 s, and Settle gets the next step, 0.26 s.
// The first drop shows whatever picture the card already had.
Routine PerkSlot::SpinSprite()
{
    float moveDuration = FirstMoveSeconds;
    for (int spinCount = 0; spinCount < NumberOfSpins; ++spinCount, moveDuration += SlowingSeconds) {
        if (spinCount > 0) {
            co_await Seconds(PauseSeconds);
            ShowOtherPicture();
        }
        co_await DropPicture(-SpinReach, moveDuration);
    }
    Settle(moveDuration);
}

Tween PerkSlot::DropPicture(float toY, float seconds)
{
    // An earlier move that is still running would pull the picture away from its new start.
    Tween::KillOn(perkImage);
    perkImage->GetObject()->SetLocalPosition({0, SpinReach, 0});
    return Tween::LocalMoveY(perkImage, toY, seconds).SetEase(Ease::Linear);
}

void PerkSlot::ShowOtherPicture()
{
    // A copy, since the booster's own picture is taken out: it must not appear before the spin
    // ends. If nothing else is left, the picture and the name stay as they are.
    auto others = boosterSprites;
    std::erase(others, boosterPreset->abilitySprite);
    if (others.empty())
        return;
    const auto& picture = others[Random::Looks().Range(0, int(others.size()))];
    perkImage->SetSprite(picture);
    // Typing takes 0.05 s and the shortest drop after it 0.08 s, so the name is complete before
    // the next one is written.
    Tween::TypeText(perkName, Dotless(picture->AssetName()), PauseSeconds);
}

// Ends the spin on the real booster. The last drop goes only to the middle and is not awaited, so
// the card accepts presses while the picture still slides in.
void PerkSlot::Settle(float moveDuration)
{
    perkImage->SetSprite(boosterPreset->abilitySprite);
    perkName->SetText(Dotless(boosterPreset->abilitySprite->AssetName()));
    InfoButton->SetActive(true);
    if (ShowMiniTooltipOnce("MiniTooltip" + boosterPreset->AbilityId))
        MiniTooltipDescriptionText->SetText(boosterPreset->aboutAbility);
    DropPicture(0, moveDuration);
    slotAnim = false;
}

void PerkSlot::SetCountableBoosterAmount(int value)
{
    countableAmount->SetText(fmt::format("+{}", value));
    countableAmount->SetActive(true);
}

// Draws the car's present health on the card and on the panel's own bar in one colour. At or below
// the warning value that is the fixed low-health colour, above it the manager's colour for that
// fraction.
void PerkSlot::SetHealtSlot()
{
    const float health = GameController::PlayerCar()->_carHealth->Fraction();
    const Color color =
        health <= CarHealth::PlayerHealthWarningValue ? LowHealthColor : CarHealthManager::GetHealthColor(health);
    for (const Ref<Image>& fill : {HealthProgressFillCurrent, pitStopPanel->HealthProgressFillCurrent}) {
        fill->SetFillAmount(health);
        fill->SetColor(color);
    }
    pitStopPanel->ShowHealthPercentage(health);
    ShowMiniTooltipOnce("MiniTooltipHealth");
}

void PerkSlot::SetSlot(const std::shared_ptr<PerkScriptableObject>& perk)
{
    perkName->SetText(Dotless(perk->perkName));
    SetPlayerPerkSlot(perk);
}

void PerkSlot::SetPlayerPerkSlot(const std::shared_ptr<PerkScriptableObject>& perk)
{
    perkImage->SetSprite(perk->perkSprite);
}

void PerkSlot::Deactivate()
{
    // A slot that still spins would bring its info button back as it settles.
    if (slotAnim) {
        spin.Stop();
        // A spin cut short may have left another booster's picture on the card. This puts the
        // right one back, with no time for a slide.
        Settle(0);
    }
    SelectButton->SetInteractable(false);
    perkImage->SetColor(DeactivatedTint);
    HideMiniTooltip();
    SetActiveIfBound(InfoButton, false);
    SetActiveIfBound(countableAmount, false);
    for (const Ref<Button>& button : {ShuffleBoostersButton, countableBoosterShuffle, doubleHealtButton})
        SetActiveIfBound(button, false);
}

// Keeps "1" in the store under the key once the tooltip has been shown; a key without a value
// reads as "0". Before onboarding is completed nothing is shown or stored, so the tooltip can
// still appear later.
bool PerkSlot::ShowMiniTooltipOnce(const std::string& key)
{
    const StoredText shown{key};
    if (!ZorvathsProfile::IsOnboardingCompleted() || shown.Get("0") != "0")
        return false;
    shown.Set("1");
    MiniTooltipDescriptionText->GetObject()->Parent()->SetActive(true);
    // Drops the pending hide of an earlier tooltip, which would otherwise close this one before
    // its 10 seconds are over.
    CancelCalls();
    CallAfter(MiniTooltipSeconds, [this] { HideMiniTooltip(); });
    return true;
}

void PerkSlot::HideMiniTooltip()
{
    if (MiniTooltipDescriptionText)
        MiniTooltipDescriptionText->GetObject()->Parent()->SetActive(false);
}

void PerkSlot::HandlePressedPerkSlot()
{
    HideMiniTooltip();
    if (!slotAnim)
        OnPressedPerkSlot.SafeInvoke(this);
}

void PerkSlot::HandlePressedInfoButton()
{
    HideMiniTooltip();
    const float x = GetObject()->LocalPosition().x;
    // A card without a booster counts as the health refill. The 25 in its text repeats the panel's
    // Refill share of 0.25, so the two have to change together.
    if (boosterPreset)
        pitStopPanel->PitStopTooltipPanel->OpenBoosterToolTip(*boosterPreset, x);
    else
        pitStopPanel->PitStopTooltipPanel->OpenToolTipHealth(perkImage->GetSprite(), perkName->Text(),
                                                             "The car's health increases by %25", x);
}

void PerkSlot::HandlePressedShuffle()
{
    pitStopPanel->OnPressedShuffleButton(this);
}
void PerkSlot::HandlePressedCountableShuffle()
{
    pitStopPanel->OnPressedCountableBoosterShuffle(this);
}
void PerkSlot::HandlePressedDoubleHealth()
{
    pitStopPanel->OnPressed2XHealtButton(this);
}
