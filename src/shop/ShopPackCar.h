#pragma once

#include "engine/scene/Component.h"

#include <string>

class Image;
class Label;
struct PlayerCarData;

/// A car's cards in a shop pack: its picture in the player's paint, its name in its rarity's colour, and how many.
class ShopPackCar : public Component {
    COMPONENT(ShopPackCar, Component)

public:
    void SetShopCarPack(const std::string& carId, int carAmount, const PlayerCarData& playerCarData);

    Ref<Image> carImage;
    Ref<Label> carNameText;
    Ref<Label> carAmountText;
    /// Tinted in the car's rarity colour, where the card has one.
    Ref<Image> rarityImage;
};
