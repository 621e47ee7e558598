/*
 * Fills the starter pack's offer from a Pack and leads its buttons to the store, the shop screen
 * or the next notification. A purchase is followed through the store's static events, so the ways
 * out of a running purchase call StopListening before they pass on. The second view only closes or
 * leads to the boosters. The two message events at the end create these popups under the
 * notification controller and activate them.
 */
#include "shop/messages/ShopPackMessageBox.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ShopMessages.h"
#include "online/analytics/AnalyticController.h"
#include "shop/ShopProfile.h"
#include "shop/ShopScreen.h"
#include "shop/views/ShopPackParts.h"

REFLECT(ShopPackMessageBox, FIELDS(feeText, ShopPackLoot, ShopPackCoin, ShopPackCar),
        HANDLERS(OnPressedShopPurchaseButton, OnPressedClose, OnPressedGoToShopbutton, OnFailShop))
REFLECT(InstantBoosterGoShopMessageEventView, HANDLERS(OnPressedExit, OnPressedGoShop))

namespace {

constexpr char Kind[] = "offer";
constexpr char Name[] = "ShopChanceMessageBox";

Ref<ShopScreen> Shop()
{
    const Ref<MenuController> menu = MenuController::Existing();
    return menu ? menu->FindScreen<ShopScreen>() : Ref<ShopScreen>();
}

} // namespace

// Has to run before a purchase, since Pack is empty until then. Each part is shown only if the
// pack holds something for it: with 500 coins, no car and one chest, the car is hidden and the
// other two are filled.
void ShopPackMessageBox::SetShopPackMessageBox(const ::Pack& pack)
{
    Pack = pack;
    feeText->SetText(AppPurchaseController::GetPriceOfProduct(pack.packid));
    const auto car = pack.carId.empty() ? std::nullopt : PlayerProfile::GetPlayerCarData(pack.carId);
    // The car needs the player's own record of it, an entry in the game data and a positive
    // amount. The test for the record comes first, which is what allows *car to be read below.
    const bool showsCar = car && GameData::FindCar(pack.carId) && pack.carAmount > 0;
    ShopPackCar->SetActive(showsCar);
    if (showsCar)
        ShopPackCar->SetShopCarPack(pack.carId, pack.carAmount, *car);
    ShopPackCoin->SetActive(pack.coinAmount > 0);
    if (pack.coinAmount > 0)
        ShopPackCoin->SetCoinPack(pack.coinAmount);
    ShopPackLoot->SetActive(!pack.chests.empty());
    if (!pack.chests.empty())
        ShopPackLoot->SetLootPack(pack.chests);
}

void ShopPackMessageBox::OnEnable()
{
    AnalyticController::Instance()->OnOpenedPopup(Kind, Name);
}

void ShopPackMessageBox::OnPressedShopPurchaseButton()
{
    // Without a pack there is no product to ask for, so the box reports false and leaves before it
    // listens to anything.
    if (!Pack) {
        Log::Info("fail set next");
        NotifyPopupController::PassOn(*this, false);
        return;
    }
    AppPurchaseController::OnPurchaseSuccesfull.Add(this, &ShopPackMessageBox::HandleSuccesfullPurchase);
    // A purchase that does not happen leaves the offer open, and the next one hears only its own answer.
    AppPurchaseController::PurchaseFailed.Add(this, &ShopPackMessageBox::StopListening);
    AppPurchaseController::BuyProduct(Pack->packid);
}

void ShopPackMessageBox::HandleSuccesfullPurchase(const std::string&)
{
    StopListening();
    ShopProfile::SetStartPackGive(true);
    NotifyPopupController::PassOn(*this, true);
}

// Serves as the handler of a failed purchase and as the clean-up of the ways out. OnDestroy calls
// it too, so the static events keep no handler of a box that is gone.
void ShopPackMessageBox::StopListening()
{
    AppPurchaseController::OnPurchaseSuccesfull.RemoveAll(this);
    AppPurchaseController::PurchaseFailed.RemoveAll(this);
}

void ShopPackMessageBox::OnPressedClose()
{
    StopListening();
    NotifyPopupController::PassOn(*this, true);
    AnalyticController::Instance()->OnClosedPopup(Kind, Name);
}

void ShopPackMessageBox::OnPressedGoToShopbutton()
{
    AnalyticController::Instance()->OnPopupClick(Kind, Name);
    StopListening();
    const Ref<MenuController> menu = MenuController::Existing();
    // Set before PassOn, so the flag is in place when the controller moves on.
    if (menu && menu->notifyPopup)
        menu->notifyPopup->starterPackMessage = true;
    NotifyPopupController::PassOn(*this, true);
    // Shop() finds nothing without a menu, which is why menu is used here without a test of its
    // own.
    if (const Ref<ShopScreen> shop = Shop()) {
        menu->OpenScreen(shop);
        shop->ClickStarterPack();
    }
}

void ShopPackMessageBox::OnFailShop()
{
    StopListening();
    NotifyPopupController::PassOn(*this, false);
}

void ShopPackMessageBox::OnDestroy()
{
    StopListening();
}

void InstantBoosterGoShopMessageEventView::OnPressedExit()
{
    NotifyPopupController::PassOn(*this, true);
}

void InstantBoosterGoShopMessageEventView::OnPressedGoShop()
{
    // Set before the screen opens, so the target is there from the moment it is shown.
    ShopScreen::ShopTargetSection = ShopScreen::Section::BoosterSection;
    const Ref<MenuController> menu = MenuController::Existing();
    if (menu) {
        if (const Ref<ShopScreen> shop = Shop())
            menu->OpenScreen(shop);
        if (menu->notifyPopup)
            menu->notifyPopup->CloseLoudly();
    }
    // This way out does not use PassOn: the controller is asked to close, and the view removes
    // itself even when there is no menu.
    Destroy(GetObject());
}

void ShopCheapoppoutinityMessage::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const Ref<ShopPackMessageBox> box =
        Instantiate<ShopPackMessageBox>(ShopPackMessageBox::Path, Placement(notifyPopup.GetObject()));
    // Filled while still to be activated, so the player does not see the template's contents.
    box->SetShopPackMessageBox(pack);
    box->SetActive(true);
}

void ShopInstantBoosterMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    Instantiate<InstantBoosterGoShopMessageEventView>(InstantBoosterGoShopMessageEventView::Path,
                                                      Placement(notifyPopup.GetObject()))
        ->SetActive(true);
}
