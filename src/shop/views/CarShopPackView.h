#pragma once

#include "engine/scene/Template.h"
#include "shop/AppPurchaseController.h"

#include <map>

class Button;
class Image;
class Label;
class Sprite;
class Material;
struct CarPreset;

/// One car of a car pack.
class CarShopPackViewUnit : public Component {
    COMPONENT(CarShopPackViewUnit, Component)

public:
    Event<std::string> OpenCarOnShoowRoom;

    void Set(std::shared_ptr<Sprite> skinSprite, std::shared_ptr<Material> carColor, const CarPreset& carPreset);
    void HandlePressedGoShoowRoom();
    void OnPressedCarImage();

    Ref<Image> carSprite;
    /// The badges of the car types, one image each.
    std::vector<Ref<Image>> carTypesPair;
    Ref<Object> carInfoIcon;
    Ref<Object> ownedRibbon;
    Ref<Object> garageButton;
    std::string carId;
};

/// A pack of cars for real money; a second pack marks the cars the player already owns.
class CarShopPackView : public Component {
    COMPONENT(CarShopPackView, Component)

public:
    Event<Ref<CarShopPackView>> OnPressesBuy;

    void Set(const Pack& pack);
    void EvaluateOneCar();
    void SetAsBuyed();
    void HandlePressedBuy();
    static int GetActiveChildCount(const Ref<Object>& holder);
    const std::string& PackId() const { return packId; }

    std::map<std::string, Ref<CarShopPackViewUnit>> keyValuePairs;
    Ref<Object> parent;
    Prefab<CarShopPackViewUnit> carShopPackViewUnitPrefab;
    /// The large look of the offer notice.
    bool popup = false;
    Ref<Label> packName;
    Ref<Label> price;
    Ref<Object> purchased;
    Ref<Object> discountRibbon;
    Ref<Button> buyeButton;
    Ref<Image> mainBG;
    Ref<Object> miniBg;
    Ref<Image> headerBG;

private:
    std::string packId;
};

/// Shows the car packs that this player can still use: a first pack while none of its cars is owned, a second pack
/// while some but not all are; a bought pack stays, marked.
class CarPacksObserver : public Component {
    COMPONENT(CarPacksObserver, Component)

public:
    template <class View>
    void Check(const std::map<std::string, Ref<View>>& views)
    {
        std::map<std::string, Ref<Object>> objects;
        for (const auto& [id, view] : views)
            if (view)
                objects[id] = view->GetObject();
        CheckObjects(objects);
    }
    void CheckObjects(const std::map<std::string, Ref<Object>>& views);
};

/// The car-pack offer after a race: one pack at large, bought here or looked at in the shop.
class GetCarPackMessageEventView : public Component {
    COMPONENT(GetCarPackMessageEventView, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/GetCarPackMessageEventView";

    void Set(const Pack& pack);
    void OnPressedBuy(Ref<CarShopPackView> view);
    void HandlePurchaseSuccesfull(const std::string& packId);
    void HandlePurchaseFailed();
    void OnPressedShop();
    void OnPressedClose();
    void OnPressedGoShoowRoom(const std::string& carId);

    Ref<::CarShopPackView> CarShopPackView;
    Pack pack1;
    Ref<Label> discountText;

private:
    void StopListening();
    void OnDestroy() override;
};

namespace CarPackShowroom {

/// Opens the showroom on the car, coming back to the shop's car packs.
void Open(const std::string& carId);

} // namespace CarPackShowroom
