/*
 * Shows car packs in the shop and in a notification popup, and decides which packs a player sees.
 * CarShopPackView::Set builds one unit per car and records it in keyValuePairs, which
 * EvaluateOneCar and the popup's subscriptions then walk, so it has to come first.
 * CarPacksObserver compares each pack's cars with the player's collection to show, hide or mark
 * its view. Presses leave the views as events, and the paths to a car's details meet in
 * CarPackShowroom::Open, which prepares the showroom before opening it.
 */
#include "shop/views/CarShopPackView.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerCarData.h"
#include "core/profile/PlayerProfile.h"
#include "core/util/Collections.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/league/CarCardsScreen.h"
#include "garage/showroom/ShowRoomScreen.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ShopMessages.h"
#include "shop/ShopScreen.h"

#include <algorithm>

REFLECT(CarShopPackViewUnit, FIELDS(carSprite), OPTIONAL(carTypesPair, carInfoIcon, ownedRibbon, garageButton),
        HANDLERS(HandlePressedGoShoowRoom, OnPressedCarImage))
REFLECT(CarShopPackView, FIELDS(parent, carShopPackViewUnitPrefab, packName, price, purchased, buyeButton),
        OPTIONAL(popup, discountRibbon, mainBG, miniBg, headerBG), HANDLERS(HandlePressedBuy))
REFLECT(CarPacksObserver)

namespace {

/// The look of a pack by its name: "basic", "moderate" or "legend"; empty for a name of no tier.
std::string TierOf(const std::string& name)
{
    // These are exact matches on the pack's untranslated name, so a renamed pack falls through to
    // the empty tier and keeps the art of its prefab.
    if (name == "Street Kings Collection" || name == "Off-Road Revolution Pack")
        return "basic";
    if (name == "High-Octane Drift Warrior" || name == "Trailblazing Drift Hero")
        return "moderate";
    if (name == "Mighty Race Bundle" || name == "Supreme Legends Pack" || name == "Drift Masters Showcase")
        return "legend";
    return "";
}

bool IsOwned(const std::string& carId)
{
    // A record alone does not make a car owned; its collected amount must be above 0.
    const auto car = PlayerProfile::GetPlayerCarData(carId);
    return car && car->carCollectedAmount > 0;
}

bool IsBought(const std::string& packId)
{
    // Uses find rather than indexing, so a question about an unknown id adds no entry. An entry
    // that holds false counts as not bought.
    const auto bought = AppPurchaseController::buyedNonConsumables.find(packId);
    return bought != AppPurchaseController::buyedNonConsumables.end() && bought->second;
}

void Place(const Ref<Object>& object, Vec3 position)
{
    if (object)
        object->SetLocalPosition(position);
}

} // namespace

void CarShopPackViewUnit::Set(std::shared_ptr<Sprite> skinSprite, std::shared_ptr<Material> carColor,
                              const CarPreset& carPreset)
{
    carSprite->SetSprite(std::move(skinSprite));
    carSprite->SetMaterial(std::move(carColor));
    const auto types = carPreset.carTypes;
    // A badge's index is cast straight to CarType, so the badges must stand in the enum's order:
    // badge 2 lights up when the preset lists CarType(2).
    for (std::size_t i = 0; i < carTypesPair.size(); ++i)
        carTypesPair[i]->GetObject()->SetActive(std::ranges::find(types, CarType(int(i))) != types.end());
    carId = carPreset.CarID();
}

void CarShopPackViewUnit::HandlePressedGoShoowRoom()
{
    OpenCarOnShoowRoom.SafeInvoke(carId);
}

void CarShopPackView::Set(const Pack& pack)
{
    packId = pack.packid;
    for (const auto& pair : pack.shopcarPacks) {
        const auto preset = GameData::FindCar(pair.key);
        const auto record = PlayerProfile::GetPlayerCarData(pair.key);
        // A car without a preset or a player record gets no unit, so a pack of two cars can end up
        // with the layout for one.
        if (!preset || !record)
            continue;
        const Ref<CarShopPackViewUnit> unit = Instantiate(carShopPackViewUnitPrefab, parent);
        unit->Set(GameData::GetCarSprite(pair.key, record->currentSkinId), CarCard::PictureMaterial(preset, *record),
                  *preset);
        // Must happen before the layout below, because GetActiveChildCount counts active children
        // and picks the layout from them.
        unit->SetActive(true);
        keyValuePairs[pair.key] = unit;
    }
    // The raw name stands in until a translation arrives, and it is also the key for that
    // translation.
    packName->SetText(pack.packName);
    LocalizationController::GetTranslateText("GeneralTables", pack.packName,
                                             [this](const std::string& text) { packName->SetText(text); });
    price->SetText(AppPurchaseController::GetPriceOfProduct(pack.packid));

    // Gives the unit at a child index, or null past the end. The layout asks for indices 1 and 2,
    // which counts on one inactive child at index 0 ahead of the units.
    const auto childUnit = [this](int index) {
        return index < parent->ChildCount() ? parent->Child(index)->GetComponent<CarShopPackViewUnit>()
                                            : Ref<CarShopPackViewUnit>();
    };
    const int units = GetActiveChildCount(parent);
    // A lone car is enlarged to 1.3 and its icon and button are moved to suit. With two, the
    // second picture is turned 180 degrees about Y, which mirrors it, and the icons move apart to
    // -50 and 50. Other counts keep the prefab's layout.
    if (units == 1) {
        if (const auto unit = childUnit(1)) {
            Place(unit->carSprite->GetObject(), {100, 0, 0});
            unit->carSprite->GetObject()->SetLocalScale(1.3f);
            Place(unit->carInfoIcon, {25, -65, 0});
            Place(unit->garageButton, {40, 0, 0});
        }
        if (miniBg)
            miniBg->SetActive(false);
    } else if (units == 2) {
        if (const auto second = childUnit(2)) {
            second->carSprite->GetObject()->SetLocalEulerAngles({0, 180, 0});
            Place(second->carInfoIcon, {50, -65, 0});
        }
        if (const auto first = childUnit(1))
            Place(first->carInfoIcon, {-50, -65, 0});
    }

    const std::string tier = TierOf(pack.packName);
    if (tier.empty())
        return;
    // For the "moderate" tier a shop view loads carPack_moderate, while a popup loads
    // carPack_moderate_Big and carPack_moderate_Header.
    const std::string base = "Sprites/ShopCarPack/carPack_" + tier;
    if (!popup && mainBG)
        mainBG->SetSprite(Assets::Load<Sprite>(base));
    if (popup && mainBG)
        mainBG->SetSprite(Assets::Load<Sprite>(base + "_Big"));
    if (popup && headerBG)
        headerBG->SetSprite(Assets::Load<Sprite>(base + "_Header"));
}

// One owned car is enough to show the pack's discount ribbon, while the owned ribbon goes to that
// car's unit alone. Nothing is switched off here, so repeated calls are harmless but do not undo a
// ribbon.
void CarShopPackView::EvaluateOneCar()
{
    for (const auto& [carId, unit] : keyValuePairs) {
        if (!unit)
            continue;
        if (IsOwned(carId)) {
            if (discountRibbon)
                discountRibbon->SetActive(true);
            if (unit->ownedRibbon)
                unit->ownedRibbon->SetActive(true);
        } else {
            unit->SetActive(true);
        }
    }
}

void CarShopPackView::SetAsBuyed()
{
    purchased->SetActive(true);
    buyeButton->GetObject()->SetActive(false);
}

void CarShopPackView::HandlePressedBuy()
{
    OnPressesBuy.SafeInvoke(Ref<CarShopPackView>(this));
}

int CarShopPackView::GetActiveChildCount(const Ref<Object>& holder)
{
    int active = 0;
    // Looks at direct children and at each one's own flag.
    for (int i = 0; i < holder->ChildCount(); ++i)
        active += holder->Child(i)->IsActiveSelf() ? 1 : 0;
    return active;
}

void CarPacksObserver::CheckObjects(const std::map<std::string, Ref<Object>>& views)
{
    // First packs are handled in one pass and second packs in the next. Views whose id has no pack
    // keep their present state.
    for (const bool second : {false, true})
        for (const auto& [id, object] : views) {
            const Pack* pack = AppPurchaseController::FindPack(id);
            if (!pack || pack->carSecondPack != second || !object)
                continue;
            const auto view = object->GetComponent<CarShopPackView>();
            const auto owned = [](const auto& pair) { return IsOwned(pair.key); };
            // A first pack is hidden as soon as one of its cars is owned; a second pack appears
            // when some but not all are. With car A owned and car B not, the first pack of A and B
            // goes and the second one shows. A second pack with no cars is hidden, since all_of is
            // true for an empty list.
            bool hidden = second ? std::ranges::all_of(pack->shopcarPacks, owned) ||
                                       std::ranges::none_of(pack->shopcarPacks, owned)
                                 : std::ranges::any_of(pack->shopcarPacks, owned);
            if (second && view)
                view->EvaluateOneCar();
            // A purchase overrides the ownership rule: buying the pack makes its cars owned, which
            // would otherwise hide it, so it stays visible and marked as bought.
            if (IsBought(id)) {
                if (view)
                    view->SetAsBuyed();
                hidden = false;
            }
            object->SetActive(!hidden);
        }
}

void CarShopPackViewUnit::OnPressedCarImage()
{
    CarPackShowroom::Open(carId);
}

void CarPackShowroom::Open(const std::string& carId)
{
    auto car = PlayerProfile::GetPlayerCarData(carId);
    const Ref<MenuController> menu = MenuController::Existing();
    // Leaves before anything is changed, so a failed lookup does not clear the car's new mark or
    // the shop's target section.
    if (!car || !menu)
        return;
    // Looking at a collected car uses up its new mark. The change is saved and the garage button's
    // message refreshed at once, even if no showroom is found below.
    if (car->IsNewCar() && car->isCollected()) {
        PlayerProfile::RemoveNewCar(carId);
        PlayerProfile::SavePlayerCarData(*car, true);
        menu->UpdateGarageButtonMessage();
    }
    const Ref<ShowRoomScreen> showroom = menu->FindScreen<ShowRoomScreen>();
    if (!showroom)
        return;
    const Ref<ShopScreen> shop = menu->FindScreen<ShopScreen>();
    // The showroom is given the shop as its target screen, and the shop's target section is set to
    // the car packs. All of these fields are written before OpenScreen, so the showroom opens with
    // them in place.
    showroom->targetScreen = shop;
    ShopScreen::ShopTargetSection = ShopScreen::Section::CarPackSection;
    showroom->shopScreenEnter = true;
    showroom->SetPopupCar(*car);
    showroom->rightLeftButton = false;
    std::vector<PlayerCarData> cars = GameData::AllPlayerCarData();
    // The sort is stable, so cars of equal collectableLevel keep their order from AllPlayerCarData
    // before OrderByShop arranges them.
    std::ranges::stable_sort(cars, {}, &PlayerCarData::collectableLevel);
    showroom->selectableCarsIds.clear();
    for (const PlayerCarData& each : CollectionExtensionMethos::OrderByShop(cars))
        showroom->selectableCarsIds.push_back(each.carId);
    showroom->singleCarEnter = true;
    showroom->singlePlayerCarData = *car;
    menu->OpenScreen(showroom);
}

REFLECT(GetCarPackMessageEventView, FIELDS(CarShopPackView, discountText), HANDLERS(OnPressedShop, OnPressedClose))

void GetCarPackMessageEventView::Set(const Pack& pack)
{
    pack1 = pack;
    // Set creates the units that the next call and the subscriptions below go through; in another
    // order they would find an empty map.
    CarShopPackView->Set(pack);
    CarShopPackView->EvaluateOneCar();
    for (const auto& [id, unit] : CarShopPackView->keyValuePairs)
        if (unit)
            unit->OpenCarOnShoowRoom.Add(this, &GetCarPackMessageEventView::OnPressedGoShoowRoom);
    CarShopPackView->OnPressesBuy.Add(this, &GetCarPackMessageEventView::OnPressedBuy);
    // The figure is fixed text and does not come from the pack: a translation "Sale" gives "Sale
    // %50".
    LocalizationController::GetTranslateText(
        "GeneralTables", "DiscountText", [this](const std::string& text) { discountText->SetText(text + "  %50"); });
}

void GetCarPackMessageEventView::OnPressedBuy(Ref<::CarShopPackView>)
{
    AppPurchaseController::BuyProduct(pack1.packid);
    AppPurchaseController::OnPurchaseSuccesfull.Add(this, &GetCarPackMessageEventView::HandlePurchaseSuccesfull);
    AppPurchaseController::PurchaseFailed.Add(this, &GetCarPackMessageEventView::HandlePurchaseFailed);
}

// Called on every way out of the view and after either outcome of a purchase, so the static
// purchase events keep no handler of a view that is gone. Calling it with nothing attached is part
// of normal use, as when the player closes without buying.
void GetCarPackMessageEventView::StopListening()
{
    AppPurchaseController::OnPurchaseSuccesfull.RemoveAll(this);
    AppPurchaseController::PurchaseFailed.RemoveAll(this);
}

void GetCarPackMessageEventView::HandlePurchaseSuccesfull(const std::string&)
{
    StopListening();
    NotifyPopupController::PassOn(*this, false);
}

void GetCarPackMessageEventView::HandlePurchaseFailed()
{
    // The view stays open after a failure, and a new press on buy attaches the listeners again.
    StopListening();
}

void GetCarPackMessageEventView::OnPressedShop()
{
    StopListening();
    const Ref<MenuController> menu = MenuController::Existing();
    if (menu && menu->notifyPopup)
        menu->notifyPopup->CloseLoudly();
    // The scroll target and the section are set before the screen opens. A pack without cars
    // leaves the earlier scroll target in place.
    if (!pack1.shopcarPacks.empty())
        ShopScreen::targetScrollCarId = pack1.shopcarPacks.front().key;
    ShopScreen::ShopTargetSection = ShopScreen::Section::CarPackSection;
    if (menu)
        if (const Ref<ShopScreen> shop = menu->FindScreen<ShopScreen>())
            menu->OpenScreen(shop);
    // Destroyed last, since the lines above still read pack1. This path closes the notification
    // popup itself, whereas closing or buying hands over through PassOn.
    Destroy(GetObject());
}

void GetCarPackMessageEventView::OnPressedClose()
{
    StopListening();
    NotifyPopupController::PassOn(*this, false);
}

void GetCarPackMessageEventView::OnPressedGoShoowRoom(const std::string& carId)
{
    StopListening();
    if (const Ref<MenuController> menu = MenuController::Existing(); menu && menu->notifyPopup)
        menu->notifyPopup->CloseLoudly();
    CarPackShowroom::Open(carId);
    Destroy(GetObject());
}

void GetCarPackMessageEventView::OnDestroy()
{
    // Covers destruction from outside, when none of the button handlers has run.
    StopListening();
}

void GetCarFromShopMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    // The message holds an id and looks the pack up when its turn comes. If the pack is not found,
    // the message is skipped so that it does not hold up the popup.
    const Pack* pack = AppPurchaseController::FindPack(packId);
    if (!pack) {
        notifyPopup.SkipNewNonCollectableMessage(nullptr, true);
        return;
    }
    const Ref<GetCarPackMessageEventView> view =
        Instantiate<GetCarPackMessageEventView>(GetCarPackMessageEventView::Path, Placement(notifyPopup.GetObject()));
    // The view is filled before it is activated, so it does not appear with the prefab's
    // placeholder content.
    view->Set(*pack);
    view->SetActive(true);
}
