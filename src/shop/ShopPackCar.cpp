/*
 * Fills one car card of a shop pack from the car's preset and the player's record of that car.
 */
#include "shop/ShopPackCar.h"

#include "core/profile/PlayerCarData.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(ShopPackCar, FIELDS(carImage, carNameText, carAmountText), OPTIONAL(rarityImage))

void ShopPackCar::SetShopCarPack(const std::string& carId, int carAmount, const PlayerCarData& record)
{
    const std::shared_ptr<CarPreset> preset = GameData::FindCar(carId);
    // An unknown car id leaves the card exactly as it was, amount included.
    if (!preset)
        return;
    // A car without skins passes an empty skin id to the sprite lookup, as front() needs a
    // non-empty list.
    const std::string firstSkin = preset->carSkins.empty() ? std::string() : preset->carSkins.front().skinId;
    carImage->SetSprite(GameData::GetCarSprite(carId, firstSkin));
    carImage->SetMaterial(GameData::GetSpriteColor(preset, record));
    const Color rarity = GameData::GetCarRarityColor(int(preset->carRarity));
    carNameText->SetText(preset->m_carName);
    carNameText->SetColor(rarity);
    if (rarityImage)
        rarityImage->SetColor(rarity);
    carAmountText->SetText("x" + std::to_string(carAmount));
}
