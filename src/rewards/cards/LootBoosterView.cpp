/*
 * Shows a booster reward on a card, either in its final state at once or as a bar that fills. Both
 * entry points call ShowBooster for the look and a copy of the player's record, change the count
 * on that copy and draw it through ProgressOf and ShowProgress. The filling variant draws the old
 * count first and hands the new one to AddToCollected. Callers can watch isCompleted to learn when
 * the card is done.
 */
#include "rewards/cards/LootBoosterView.h"

#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/chests/LootData.h"
#include "engine/base/Math.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

#include <algorithm>

REFLECT(LootBoosterView,
        FIELDS(boosterImage, levelUpImage, sliderImage, boosterName, currentLevel, neendedForThisLevelCollected,
               collectedAtThisLevel, CollectedAmountText, newText, levelSlider),
        OPTIONAL(claimButton, adButton, upPosition), HANDLERS(OnPressedClaim, OnUpAnimationCompleted, OnPressedAd))

namespace {

constexpr float FillDelay = 0.8f;
constexpr float SettleTime = 0.4f;

} // namespace

void LootBoosterView::OnWake()
{
    CollectAnimations(yoyoAnimation, DOTweenAnimations, Hidden::Skip);
}

LootVisualView::Progress LootBoosterView::ProgressOf(const PlayerBoosterData& record)
{
    return {record.CollectedAmountOfCardAtThisLevel(), record.NeededAmountCollectedThisLevel()};
}

// Throws when either the preset or the player's record is absent, so callers always get a real
// record. The amount label is written before that check; the picture and title only after it.
PlayerBoosterData LootBoosterView::ShowBooster(const LootObject& entry)
{
    CollectedAmountText->SetText("+" + std::to_string(entry.collectAmount));
    const auto preset = GameData::FindBooster(entry.collectableId);
    const auto records = GameData::AllPlayerAbilityDatas();
    const auto found = std::ranges::find(records, entry.collectableId, &PlayerBoosterData::boosterID);
    if (!preset || found == records.end())
        throw std::runtime_error("there is no booster " + entry.collectableId);
    boosterImage->SetSprite(preset->abilitySprite);
    RequestBoosterTitle(preset->AbilityName, boosterName);
    return *found;
}

void LootBoosterView::ShowProgress(const Progress& progress)
{
    // Set without notifying, so that drawing the bar does not set off the slider's change
    // listeners.
    levelSlider->SetValueWithoutNotify(progress.Value());
    ShowFullness(progress.IsFull(), levelUpImage, sliderImage);
    ShowCounts(progress, collectedAtThisLevel, neendedForThisLevelCollected);
}

void LootBoosterView::SetFast(const LootObject& entry, int extra)
{
    PlayerBoosterData record = ShowBooster(entry);
    // Tested before the cards are added, since afterwards the count would no longer be 0 for a new
    // booster.
    newText->SetActive(record.abilityCollected == 0);
    // Widening to long long keeps extra plus collectAmount from overflowing an int. With 5 cards
    // held, 3 extra and 4 in the entry, the card shows the state at 12. The record must not hold
    // the entry's cards yet, or they would count twice.
    record.abilityCollected =
        MathExtentions::SaturatingAdd(record.abilityCollected, static_cast<long long>(extra) + entry.collectAmount);
    currentLevel->SetText(std::to_string(record.boosterLevel));
    ShowProgress(ProgressOf(record));
    isCompleted = true;
}

void LootBoosterView::SetLootBoosterView(const LootObject& entry, bool sum)
{
    PlayerBoosterData record = ShowBooster(entry);
    // Steps back to the count before the reward. With 12 held, 4 of them from this entry, the card
    // opens at 8 and fills to 12; a first reward of 4 gives 0 and so shows the new mark.
    if (sum)
        record.abilityCollected -= entry.collectAmount;
    currentLevel->SetText(std::to_string(record.boosterLevel));
    newText->SetActive(record.abilityCollected == 0);
    ShowProgress(ProgressOf(record));
    record.abilityCollected = MathExtentions::SaturatingAdd(record.abilityCollected, entry.collectAmount);
    StartRoutine(AddToCollected(record));
}

// The record is taken by value because the routine goes on after the caller has returned. The bar
// moves first; the counts and the full look change only once it has arrived, and isCompleted
// follows after a short rest.
Routine LootBoosterView::AddToCollected(PlayerBoosterData record)
{
    co_await Seconds(FillDelay);
    const Progress progress = ProgressOf(record);
    const float target = progress.Value();
    float value = levelSlider->Value();
    while (!Math::Approximately(value, target)) {
        value = Approach(value, target);
        levelSlider->SetValueWithoutNotify(value);
        co_await NextFrame();
    }
    ShowFullness(progress.IsFull(), levelUpImage, sliderImage);
    ShowCounts(progress, collectedAtThisLevel, neendedForThisLevelCollected);
    co_await Seconds(SettleTime);
    isCompleted = true;
}

void LootBoosterView::StartYoyoAnimation()
{
    if (yoyoAnimation)
        yoyoAnimation->Play();
}
