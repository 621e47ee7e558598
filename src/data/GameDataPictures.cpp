#include "data/GameData.h"

#include "core/profile/PlayerCarData.h"
#include "core/util/Collections.h"
#include "data/cars/CarPreset.h"
#include "data/content/EmojiType.h"
#include "engine/base/Text.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace {

std::shared_ptr<Sprite> FindFlag(const std::string& countryCode)
{
    return Assets::Load<Sprite>("Flags/" + Text::Lower(countryCode));
}

bool IsColorable(const CarPreset& car, const std::string& skinId)
{
    const CarSkin* skin = car.FindSkin(skinId);
    return skin && skin->isColorable;
}

/// The copy keeps the picture's own interface shader: an image paints its car picture by "_MainColor".
std::shared_ptr<Material> UntintedPicture(const CarPreset& car)
{
    return car.spriteMaterial->Copy();
}

/// A colour that the car does not have, as in a damaged save, shows as its first.
std::shared_ptr<Material> TintedPicture(const CarPreset& car, int colorIndex)
{
    const CarColor& color = car.carColors.at(size_t(colorIndex) < car.carColors.size() ? colorIndex : 0);
    const auto material = UntintedPicture(car);
    material->SetColor("_CarColor", color.colorPreset->carSpriteColor);
    // The name by which an image knows the paint.
    material->SetColor("_MainColor", color.colorPreset->carSpriteColor);
    return material;
}

constexpr Color RgbColor(unsigned rgb)
{
    return {float((rgb >> 16) & 0xFF) / 255, float((rgb >> 8) & 0xFF) / 255, float(rgb & 0xFF) / 255, 1};
}

} // namespace

std::shared_ptr<Sprite> GameData::GetNewFlag(const std::string& countryCode)
{
    const auto flag = FindFlag(countryCode);
    return flag ? flag : FindFlag("us");
}

GameData::List<Sprite> GameData::GetAllFlagSprites()
{
    List<Sprite> flags;
    for (char first = 'a'; first <= 'z'; ++first)
        for (char second = 'a'; second <= 'z'; ++second)
            if (auto flag = FindFlag({first, second}))
                flags.push_back(std::move(flag));
    return flags;
}

std::shared_ptr<Sprite> GameData::GetChestSprite(const std::string& name)
{
    return Assets::Load<Sprite>("Sprites/Chests/" + name);
}

std::shared_ptr<Sprite> GameData::GetRaritySpritesWithName(const std::string& name)
{
    return Assets::Load<Sprite>("Sprites/" + name);
}

std::shared_ptr<Sprite> GameData::GetRaretySprite(int raretyValue)
{
    return ArrayExtensions::GetSafe(Assets::LoadAll<Sprite>("Sprites/RareSpritesPassive"), raretyValue);
}

std::shared_ptr<Sprite> GameData::GetEmojiSprite(EmojiType emojiType)
{
    return Assets::Load<Sprite>("Sprites/Emoji/" + EnumName(emojiType));
}

std::shared_ptr<Sprite> GameData::GetCarSprite(const std::string& carId, const std::string& skinId)
{
    const auto car = FindCar(carId);
    if (!car)
        return nullptr;
    const CarSkin* skin = car->FindSkin(skinId);
    return skin && skin->skinSprite ? skin->skinSprite : car->carSkins.at(0).skinSprite;
}

std::shared_ptr<Material> GameData::GetSpriteColor(const std::shared_ptr<CarPreset>& carPreset,
                                                   const PlayerCarData& playerCarData)
{
    if (!carPreset)
        return nullptr;
    if (IsColorable(*carPreset, playerCarData.currentSkinId))
        return TintedPicture(*carPreset, Text::ParseInt(playerCarData.currentColorId).value_or(0));
    return playerCarData.isPlayerBossCar ? UntintedPicture(*carPreset) : nullptr;
}

std::shared_ptr<Material> GameData::GetSpriteColorRacer(const std::string& carId, const std::string& skinId,
                                                        int colorID)
{
    const auto car = FindCar(carId);
    return car && IsColorable(*car, skinId) ? TintedPicture(*car, colorID) : nullptr;
}

std::string GameData::GetCarRaretyName(int raretyValue)
{
    switch (CarRarity(raretyValue)) {
    case CarRarity::Common: return "COMMON";
    case CarRarity::Rare: return "RARE";
    case CarRarity::Epic: return "EPIC";
    default: return "LEGEND";
    }
}

// The interface's rarity colours, the same as the card frames, the showroom's neon and the rarity pictures.
Color GameData::GetCarRarityColor(int raretyValue)
{
    switch (CarRarity(raretyValue)) {
    case CarRarity::Common: return RgbColor(0x9AA7B8);
    case CarRarity::Rare: return RgbColor(0x3B9DFF);
    case CarRarity::Epic: return RgbColor(0xB45CFF);
    default: return RgbColor(0xFFB020);
    }
}

std::string GameData::GetDisplayName(const std::string& displayName)
{
    constexpr size_t IdLength = 10;
    const std::u32string characters = Text::Decode(displayName);
    return characters.size() > IdLength ? Text::Encode(characters.substr(IdLength)) : displayName;
}

bool GameData::IsComptibleFormate(const std::string& text)
{
    return std::ranges::count(text, '_') == 5;
}
