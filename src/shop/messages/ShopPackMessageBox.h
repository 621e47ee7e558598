#pragma once

#include "engine/scene/Component.h"
#include "shop/AppPurchaseController.h"

class Label;
class ShopPackCar;
class ShopPackCoin;
class ShopPackLoot;

/// The starter pack's offer: its car, coins and chest, bought here through the store or looked at in the shop.
class ShopPackMessageBox : public Component {
    COMPONENT(ShopPackMessageBox, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/ShopMessageBox";

    void SetShopPackMessageBox(const Pack& pack);
    void OnPressedShopPurchaseButton();
    void OnPressedClose();
    void OnPressedGoToShopbutton();
    void OnFailShop();

    Ref<Label> feeText;
    Ref<::ShopPackLoot> ShopPackLoot;
    Ref<::ShopPackCoin> ShopPackCoin;
    Ref<::ShopPackCar> ShopPackCar;
    std::optional<::Pack> Pack;

private:
    void OnEnable() override;
    void OnDestroy() override;
    void HandleSuccesfullPurchase(const std::string& productId);
    void StopListening();
};

/// Sends the player to the shop's instant boosters after a poor race.
class InstantBoosterGoShopMessageEventView : public Component {
    COMPONENT(InstantBoosterGoShopMessageEventView, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/InstantBoosterGoShopMessageEventView";

    void OnPressedExit();
    void OnPressedGoShop();
};
