#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class DiscountRemote;
class Image;
class Label;
class RectLayout;
class ShopPack;
class Sprite;

/// Dresses a bundle's view by the bundle's name: its picture, its hero car's name and cards, its title and its perk,
/// and the discount that the title data gives it.
class BundlePack : public Component {
    COMPONENT(BundlePack, Component)

public:
    static constexpr float PerkInfoSeconds = 3;

    void OnPressedPerkInfo();

    Ref<ShopPack> shopPack;
    Ref<Object> perkInfoBalon;
    Ref<DiscountRemote> discountRemote;
    Ref<Image> masterImage;
    std::shared_ptr<Sprite> starterSprite, masterSprite, legendSprite, specialSprite;
    Ref<Image> perkImage;
    Ref<Label> cardAmountText, bundlePackText, carNameText, perkInfo;
    /// The car's name with its rarity, and what the bundle brings, which the special bundle moves with its title.
    Ref<RectLayout> carNameChip, contents;
    /// Empty rectangles that mark where the special bundle puts its title, its car's name and its contents.
    Ref<RectLayout> specialTitlePlace, specialCarNamePlace, specialContentsPlace;
    std::string perkID;

private:
    void OnWake() override;
    void OnStart() override;
    Routine Dress();
    std::string Name() const;
};
