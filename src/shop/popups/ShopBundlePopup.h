#pragma once

#include "data/cars/CarEnums.h"
#include "engine/scene/Component.h"
#include "shop/AppPurchaseController.h"

#include <vector>

struct CarPreset;
class Image;
class Label;

/// The detail of a bundle with a hero car: the car and its figures, the coins, the chest it draws as it opens and what
/// that chest guarantees, and the price. A purchase grants exactly the chests shown.
class ShopBundlePopup : public Component {
    COMPONENT(ShopBundlePopup, Component)

public:
    static constexpr const char* Path = "Popups/ShopBundlePopup";
    static constexpr float AccelerationScale = 700;
    static constexpr float SpeedScale = 500;

    void SetShopBundlePopup(const Pack& pack);
    void OnPressedBuy();
    void OnPressedExit();
    void UserCanceBuy();
    /// "1 000"-style grouping for amounts from 1000 on.
    static std::string CoinText(int coins);
    /// The rarity's name in its colour, as rich text. Nothing in the game calls it.
    static std::string GetRarityText(CarRarity carRarity);
    /// Common 4, Rare 3, Epic 2, Legend 1. Nothing in the game calls it.
    static int GetRarityScore(CarRarity carRarity);

    Ref<Label> bundleNameText, lootCountText, carSpeedText, carAccelerationText, carHandlingText, carNameText,
        carRarityText, coinAmountText, priceText, cardTypeText, guarentedCarAmount;
    Ref<Image> carBgImage, carImage, chestImage, mainBG, titleBg, perkImage;
    Ref<Image> speedSlider, handlingSlider, accelerationSlider;
    /// The car's perk: what it does.
    Ref<Label> perkInfo;
    /// A badge to each car type, in the types' order: street, offroad, drift, race.
    std::vector<Ref<Object>> carTypesPair;
    /// Set in the template: the popup was opened by a notice.
    bool fromNotify = false;
    bool contiuneToEvents = false;
    Pack currentShopPack;

private:
    void ShowPerkAndTypes(const CarPreset& preset);
    void OnDisable() override;
    void OnDestroy() override;
};
