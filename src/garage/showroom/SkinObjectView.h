#pragma once

#include "engine/scene/Component.h"

#include <memory>

class Button;
class Image;
class Label;
class Material;
struct CarSkin;

/// One skin of the showroom's skin list: its picture, name, and for a skin not owned its diamond price and buy button.
class SkinObjectView : public Component {
    COMPONENT(SkinObjectView, Component)

public:
    /// Where the picture moves once the price is gone.
    static constexpr Vec3 OwnedPicturePosition{0, 8.6f, 0};

    void SetSkinObjectView(const CarSkin& carSkin, const std::shared_ptr<Material>& carMaterial);
    void SetDiamondAmount(int diamondAmount);
    void SetBuyState(bool state);
    void DiamondState();
    /// The item's buy button.
    void OnPressedBuy();
    /// The item itself.
    void OnPressedItem();

    Ref<Image> carImage, carImageBackGround;
    Ref<Object> checkImage;
    Ref<Image> diamondImage;
    Ref<Label> skinNameText, diamondAmountText;
    Ref<Button> buyButton;
    Ref<Object> notCollected;
    bool currentView = false;
};
