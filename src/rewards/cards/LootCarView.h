#pragma once

#include "core/profile/PlayerCarData.h"
#include "engine/base/Color.h"
#include "rewards/cards/LootVisualView.h"

class Material;
struct LootObject;

/// A card of one car's cards: the car in its paint on its rarity's background, its level and its bar towards the next
/// level with the cards added. It counts on a copy of the player's record and saves nothing.
class LootCarView : public LootVisualView {
    COMPONENT(LootCarView, LootVisualView)

public:
    /// The look of one rarity, in the order of the rarities.
    struct RarityColorProfile {
        std::shared_ptr<Material> material;
        /// Of the new-card frame and the spot behind the car.
        Color color;

        RECORD(RarityColorProfile, material, color)
    };

    /// At once; the bar counts `extra` cards more than the record would hold, such as cards shown on earlier cards.
    void SetFastCarView(const LootObject& entry, int extra);
    /// From the count before the cards to the count after them. With `completed`, the record already holds them.
    void SetLootCarViewCoroutine(const LootObject& entry, bool completed);
    void SetCarRarity(const std::string& carId);
    void SetRarityColors(const PlayerCarData& car);

    /// Plays the card's bob; the entry is not needed.
    void SetFast(const LootObject& entry);
    void OnPressedClaim() { IsClaimed = true; }
    void OnCompletedUpAnimation() { IsCompletedUpAnimation = true; }
    /// The caller wires the ad button itself.
    void OnPressedWatchAddButton() {}

    Ref<Label> carNameText, carLevelText, neededToThisLevelCollectText, CollectedAmountAtThisLevel, collectedText,
        rarityText;
    Ref<Object> newText;
    Ref<Slider> levelSlider;
    Ref<Image> carImage, rarityImage, levelUpImage, sliderImage, spotImage, newFrame, mainBG;
    Ref<Object> claimButton, watchAddButton;
    bool isCompleted = false;
    bool IsClaimed = false;
    bool IsCompletedUpAnimation = false;
    bool isNew = false;
    bool isAd = false;
    bool isChest = false;
    std::vector<Ref<TweenAnimation>> DoTweenAnimations;
    Ref<TweenAnimation> yoyoAnimation;
    std::vector<Ref<Image>> cardBackImages;
    Ref<Object> upPosition;
    std::vector<RarityColorProfile> carRarityProfiles;

private:
    void OnWake() override;
    /// The record of the entry's car, with the card's name, picture, level and rarity set from it.
    PlayerCarData ShowCar(const LootObject& entry);
    void ShowLevelAndRarity(const PlayerCarData& record);
    void ShowProgress(const Progress& progress);
    Routine LootCarViewCoroutine(PlayerCarData record);

    static Progress ProgressOf(const PlayerCarData& record);
};
