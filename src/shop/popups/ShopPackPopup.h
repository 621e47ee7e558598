#pragma once

#include "data/chests/LootData.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "shop/AppPurchaseController.h"

#include <optional>

class CanvasGroup;
class Image;
class Label;
struct CarCardPair;
enum class CarRarity;

/// What a chest shows it guarantees: the best rarity whose cards it holds, and how many.
struct CardGuarantee {
    CarRarity rarity;
    int cards = 0;
};
/// Legend, then Epic, then Rare, else Common; nothing when the content holds no pair of that rarity.
std::optional<CardGuarantee> GuaranteedCards(const std::vector<CarCardPair>& carCardPairs);

/// The detail popup of a chest pack: its chests, drawn as it opens, what one guarantees, the coins and the price.
class ShopPackPopup : public Component {
    COMPONENT(ShopPackPopup, Component)

public:
    void SetShopPack(const Pack& pack);
    void OnPressedBuyButon();
    void OnPressedClose();
    void SetWarning();
    void CloseWarningText();
    std::string GetBestCarCardType(const std::vector<CarCardPair>& carCardPairs);
    static std::string GetRarityText(CarRarity carRarity);

    Ref<Label> lootCount, priceText, cardTypeText, coinText;
    Ref<Label> _notEnoughDiamondText;
    Ref<Object> diamondImage, coinImage;
    Ref<Image> lootImage;
    std::vector<LootData> lootDatas;
    Pack currentPack;
    Ref<Object> shopCloseButton;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine CloseWarningSoon();
};
