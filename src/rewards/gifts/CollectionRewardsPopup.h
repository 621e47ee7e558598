#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

class Label;
class LootBoosterView;
class LootCarView;
struct PlayerBoosterData;
struct PlayerCarData;

/// The offer of free cards of a car for a rewarded ad: the car's card and the cards it guarantees. The claim hands over
/// to the opener, which shows the ad and grants the cards.
class CollectionRewardsPopup : public Component {
    COMPONENT(CollectionRewardsPopup, Component)

public:
    /// The card shrinks to this as the offer opens.
    static constexpr float CardScale = 0.46f;
    /// "GUARANTEED : 2<color=#RRGGBBAA> CAR </color> CARDS" in the rarity's colour.
    static std::string GetGuarenteText(int extraAmount, Color color);

    void SetLootCardView(const PlayerCarData& playerCarData, int extraAmount);
    void HandlePressedClaim();
    void OnPressedClosed();

    Ref<LootCarView> LootCarView;
    Ref<Label> amountText, setGuareeText;
    /// The card's picture object, which the opening scales.
    Ref<Object> carImage;
    std::function<void()> OnPressesClaim;

private:
    void OnEnable() override;
};

/// The same offer for a booster's cards.
class BoosterCollectionRewards : public Component {
    COMPONENT(BoosterCollectionRewards, Component)

public:
    static std::string GuaranteeText(int extraAmount, const std::string& abilityName);

    void SetLootCardView(const PlayerBoosterData& playerBoosterData, int extraAmount);
    void HandlePressedClaim();
    void OnPressedClosed();

    Ref<LootBoosterView> lootBoosterView;
    Ref<Label> amountText, guarantedText;
    std::function<void()> OnPressesClaim;
};
