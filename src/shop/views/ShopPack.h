#pragma once

#include "engine/scene/Template.h"
#include "shop/AppPurchaseController.h"

class Button;
class Image;
class Label;
class Sprite;
class ShopInstantBooster;
class ShopPackCar;
class ShopPackCoin;
class ShopPackLoot;
class ShopPerfectBooster;

/// One pack as a tile of the shop: its name, its contents and its price. Buying is the shop screen's.
class ShopPack : public Component {
    COMPONENT(ShopPack, Component)

public:
    /// Which of the shop's buy handlers the view's button calls.
    enum class BuyHandler { LootPack, InstantBooster, PerfectLaunch, NoAd, None };

    /// A chest pack of the shop's own list shows its diamond or coin price.
    void SetPack(const Pack& pack, bool isDiamondLootPack);
    void ShowPurchased(bool purchased);
    /// The buy button: hands this view to the shop's handler.
    void OnPressedShopButton();

    Ref<Label> packName;
    Ref<Label> packCost;
    Ref<Button> shopButton;
    Ref<ShopPackCoin> ShopPackCoin;
    Ref<::ShopPackCoin> ShopPackDiamond;
    Ref<::ShopPackCar> ShopPackCar;
    Ref<::ShopPackLoot> ShopPackLoot;
    Ref<::ShopInstantBooster> ShopInstantBooster;
    Ref<::ShopPerfectBooster> ShopPerfectBooster;
    Ref<Object> purchasedLabel;
    /// A real-money view asks for its price again each time it shows.
    bool getCostOnEnable = false;
    std::string packId;
    BuyHandler buyHandler = BuyHandler::LootPack;

private:
    void OnEnable() override;
    void SetName(const std::string& name);
};

/// Hides a bundle whose hero car is one card short of full, as the bundle would give the player nothing new.
class ObserveFullCardCount : public Component {
    COMPONENT(ObserveFullCardCount, Component)

public:
    void Check();

    std::string carCardId;

private:
    void OnEnable() override;
};

/// One booster of a countable-booster pack.
class CountableBoosterShopPackView : public Component {
    COMPONENT(CountableBoosterShopPackView, Component)

public:
    void Set(const std::string& name, int count, std::shared_ptr<Sprite> sprite);

    Ref<Label> nameText;
    Ref<Label> countText;
    Ref<Image> boosterIMage;
};

/// A pack of several boosters' uses, in up to two rows.
class CountableBoosterShopPack : public Component {
    COMPONENT(CountableBoosterShopPack, Component)

public:
    static constexpr int FirstRowLength = 3;

    Event<Ref<ShopPack>> HandlPressedBuy;

    void SetCountableBoosterShopPack(const Pack& pack);
    void HandlePressedCountableBoosterPack();

    Prefab<CountableBoosterShopPackView> countableBoosterShopPackPrefab;
    Ref<Object> parent;
    Ref<Object> parent_2;
    Ref<Label> price;
    Ref<Label> packName;
    Ref<ShopPack> view;
};

/// Cards of a random booster, a random car or the car the player was looking at, for diamonds.
class ShopCardPack : public Component {
    COMPONENT(ShopCardPack, Component)

public:
    Event<Ref<ShopPack>> PressedBuy;

    void SetShopPack(const LocalCarDatas& localCarDatas);
    void OnPressedBuy();

    Ref<ShopPack> shopPack;
    Ref<Label> diamondPrice;
    Ref<Label> amountLabel;
    Ref<Label> packName;
    Ref<Image> cardIcon;
    Ref<Image> cardBG;
    Ref<Image> carTypeBG;
    std::shared_ptr<Sprite> specialCarBG;
    bool selectedCardPack = false;
    std::string currentCarID;

private:
    void OnEnable() override;
};

/// The no-ads pack, which shows itself bought once ads are off.
class NoAdShopPack : public Component {
    COMPONENT(NoAdShopPack, Component)

public:
    static constexpr float Width = 600;
    static constexpr float Height = 130;

    void SetNoAdPack(const Pack& pack);
    void SignAsBuyed(bool state);

    Ref<Label> price;
    Ref<Object> buyButton;
    Ref<Object> purchasedLabel;
};
