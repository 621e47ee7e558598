#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

class Image;
class Label;
struct PlayerBoosterData;
struct PlayerCarData;

/// The offer of free booster cards for a rewarded ad: the booster's card and the amount it guarantees. The claim
/// hands over to the opener, which shows the ad and grants the cards.
class BoosterCollectionRewards : public Component {
    COMPONENT(BoosterCollectionRewards, Component)

public:
    static std::string GuaranteeText(int extraAmount, const std::string& abilityName);

    void SetLootCardView(const PlayerBoosterData& playerBoosterData, int extraAmount);
    void HandlePressedClaim();
    void OnPressedClosed();

    /// The booster card: its picture and name.
    Ref<Image> boosterImage;
    Ref<Label> boosterNameText;
    Ref<Label> amountText, guarantedText;
    std::function<void()> OnPressesClaim;
};

/// The same offer for a car's cards.
class CollectionRewardsPopup : public Component {
    COMPONENT(CollectionRewardsPopup, Component)

public:
    static constexpr float CardScale = 0.46f;
    /// "GUARANTEED : 2<color=#RRGGBBAA> CAR </color> CARDS" in the rarity's colour.
    static std::string GetGuarenteText(int extraAmount, Color color);

    void SetLootCardView(const PlayerCarData& playerCarData, int extraAmount);
    void HandlePressedClaim();
    void OnPressedClosed();

    Ref<Image> carPicture;
    Ref<Label> carNameText;
    Ref<Label> amountText, setGuareeText;
    Ref<Object> carImage;
    std::function<void()> OnPressesClaim;

private:
    void OnEnable() override;
};
