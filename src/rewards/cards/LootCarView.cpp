/*
 * Shows a car reward on a card, at once through SetFastCarView or with a filling bar through
 * SetLootCarViewCoroutine. Each takes a copy of the player's record from ShowCar, draws level and
 * rarity from the count before the reward, and then adds the cards to the copy. The bar and its
 * two labels come from ProgressOf. SetCarRarity and SetFast stand apart: they touch only the
 * rarity label and the card's tween.
 */
#include "rewards/cards/LootCarView.h"

#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/chests/LootData.h"
#include "engine/base/Math.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "garage/league/CarCardsScreen.h"

#include <algorithm>

REFLECT(LootCarView,
        FIELDS(carNameText, carLevelText, neededToThisLevelCollectText, CollectedAmountAtThisLevel, collectedText,
               rarityText, newText, levelSlider, carImage, rarityImage, levelUpImage, sliderImage, spotImage, newFrame,
               mainBG, carRarityProfiles),
        OPTIONAL(claimButton, watchAddButton, upPosition, isChest),
        HANDLERS(OnPressedClaim, OnCompletedUpAnimation, OnPressedWatchAddButton))

namespace {

constexpr float FillDelay = 1.2f;
constexpr float SettleTime = 0.4f;

} // namespace

void LootCarView::OnWake()
{
    CollectAnimations(yoyoAnimation, DoTweenAnimations, Hidden::Skip);
}

LootVisualView::Progress LootCarView::ProgressOf(const PlayerCarData& record)
{
    return {record.CollectedAmountAtThisLevel(), record.NeededCurrentLevelPassAmountOfCard()};
}

// Throws when the preset or the player's record is absent, before the name or picture is touched.
// The record is needed for the picture too, as it holds the current skin.
PlayerCarData LootCarView::ShowCar(const LootObject& entry)
{
    collectedText->SetText("+" + std::to_string(entry.collectAmount));
    const auto preset = GameData::FindCar(entry.collectableId);
    const auto records = GameData::AllPlayerCarData();
    const auto found = std::ranges::find(records, entry.collectableId, &PlayerCarData::carId);
    if (!preset || found == records.end())
        throw std::runtime_error("there is no car " + entry.collectableId);
    carNameText->SetText(preset->m_carName);
    carImage->SetSprite(GameData::GetCarSprite(found->carId, found->currentSkinId));
    carImage->SetMaterial(CarCard::PictureMaterial(preset, *found));
    return *found;
}

// Expects the record as it was before the reward: isNew is true only for a count of 0, so adding
// the cards first would lose the new mark.
void LootCarView::ShowLevelAndRarity(const PlayerCarData& record)
{
    carLevelText->SetText(std::to_string(record.CarLevelView()));
    // This colour follows playerCarRaretiyValue, while SetRarityColors picks its profile by the
    // CarRarity field; a change to one does not carry over to the other.
    rarityImage->SetColor(GameData::GetCarRaretyColor(int(record.playerCarRaretiyValue())));
    SetRarityColors(record);
    isNew = record.carCollectedAmount == 0;
    newText->SetActive(isNew);
}

void LootCarView::ShowProgress(const Progress& progress)
{
    levelSlider->SetValueWithoutNotify(progress.Value());
    ShowFullness(progress.IsFull(), levelUpImage, sliderImage);
    ShowCounts(progress, CollectedAmountAtThisLevel, neededToThisLevelCollectText);
}

// The entry's cards go into the record, but extra is added only to the count within the level. If
// the record then stands at 7 of 10, an extra of 2 shows 9 of 10 and a bar at 0.9. This path
// leaves isCompleted as it was.
void LootCarView::SetFastCarView(const LootObject& entry, int extra)
{
    PlayerCarData record = ShowCar(entry);
    ShowLevelAndRarity(record);
    record.carCollectedAmount = MathExtentions::SaturatingAdd(record.carCollectedAmount, entry.collectAmount);
    Progress progress = ProgressOf(record);
    progress.collected = MathExtentions::SaturatingAdd(progress.collected, extra);
    ShowProgress(progress);
}

void LootCarView::SetLootCarViewCoroutine(const LootObject& entry, bool completed)
{
    PlayerCarData record = ShowCar(entry);
    // With 9 cards held, 4 of them from this entry, the card opens at 5 and the routine fills it
    // to 9. Without completed, the record is taken to be at 5 already.
    if (completed)
        record.carCollectedAmount -= entry.collectAmount;
    ShowLevelAndRarity(record);
    ShowProgress(ProgressOf(record));
    record.carCollectedAmount = MathExtentions::SaturatingAdd(record.carCollectedAmount, entry.collectAmount);
    StartRoutine(LootCarViewCoroutine(record));
}

Routine LootCarView::LootCarViewCoroutine(PlayerCarData record)
{
    co_await Seconds(FillDelay);
    const Progress progress = ProgressOf(record);
    // Capped but not floored, unlike the booster's: a bar below zero simply shows empty.
    const float target =
        progress.needed == 0 ? 1.0f : std::min(1.0f, float(progress.collected) / float(progress.needed));
    // The value is kept in a local and not read back from the slider, so the loop still reaches a
    // target below zero even if the slider limits what it shows.
    float value = levelSlider->Value();
    while (!Math::Approximately(value, target)) {
        value = Approach(value, target);
        levelSlider->SetValueWithoutNotify(value);
        co_await NextFrame();
    }
    ShowCounts(progress, CollectedAmountAtThisLevel, neededToThisLevelCollectText);
    // A bar that is not full keeps the mark and colour it had.
    if (target == 1)
        ShowFullness(true, levelUpImage, sliderImage);
    co_await Seconds(SettleTime);
    isCompleted = true;
}

// An unknown car leaves the label as it is, where ShowCar would throw.
void LootCarView::SetCarRarity(const std::string& carId)
{
    const auto records = GameData::AllPlayerCarData();
    const auto found = std::ranges::find(records, carId, &PlayerCarData::carId);
    if (found == records.end())
        return;
    const int rarity = int(found->playerCarRaretiyValue());
    rarityText->SetColor(GameData::GetCarRaretyColor(rarity));
    rarityText->SetText(GameData::GetCarRaretyName(rarity));
}

void LootCarView::SetRarityColors(const PlayerCarData& car)
{
    // A rarity without a profile keeps the present colours. A negative one would become a huge
    // size_t and be stopped by the same test.
    const auto index = size_t(car.CarRarity);
    if (index >= carRarityProfiles.size())
        return;
    const RarityColorProfile& profile = carRarityProfiles[index];
    mainBG->SetMaterial(profile.material);
    newFrame->SetColor(profile.color);
    spotImage->SetColor(profile.color);
}

void LootCarView::SetFast(const LootObject&)
{
    if (yoyoAnimation)
        yoyoAnimation->Play();
}
