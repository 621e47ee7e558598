/*
 * Shows the store's price for the no-ads pack, asks the store for it on a press and turns adverts
 * off once it is bought. Success, failure and the cancel handler all end in OnPressedCancel, which
 * drops the store listeners and raises Cancelled a single time.
 */
#include "shop/messages/NoMoreAdPopupView.h"

#include "core/profile/PlayerProfile.h"
#include "engine/ui/Label.h"
#include "menu/widgets/RequestLoadingUI.h"
#include "shop/AppPurchaseController.h"

REFLECT(NoMoreAdPopupView, FIELDS(price), HANDLERS(OnPressedBuy, OnPressedCancel))

namespace {

// Points into ShopPacks itself, or is null when no pack there is of the no-ads kind.
const Pack* NoAdsPack()
{
    const auto& packs = AppPurchaseController::ShopPacks;
    const auto found = std::ranges::find(packs, ProductItemType::NoAd, &Pack::ProductItemType);
    return found == packs.end() ? nullptr : &*found;
}

} // namespace

void NoMoreAdPopupView::OnEnable()
{
    PlayerProfile::SetShowedBuyNoMoreAdPopup(true);
    if (const Pack* pack = NoAdsPack())
        if (const std::string text = AppPurchaseController::GetPriceOfProduct(pack->packid); !text.empty())
            price->SetText(text);
}

void NoMoreAdPopupView::OnPressedBuy()
{
    const Pack* pack = NoAdsPack();
    if (!pack)
        return;
    const std::string packId = pack->packid;
    // Drops the listeners of an earlier press, so a second press does not have one answer handled
    // twice.
    StopListening();
    // Listening first: a store may answer before the request returns.
    AppPurchaseController::PurchaseFailed.Add(this, &NoMoreAdPopupView::HandlePurchaseFailed);
    AppPurchaseController::AdPurchaseSuccesfull.Add(this, &NoMoreAdPopupView::HandlePurchased);
    try {
        AppPurchaseController::BuyProduct(packId);
    } catch (const std::exception& error) {
        Log::Warning("The no-ads purchase could not be asked for: {}", error.what());
        OnPressedCancel();
    }
}

void NoMoreAdPopupView::HandlePurchaseFailed()
{
    OnPressedCancel();
}

void NoMoreAdPopupView::HandlePurchased()
{
    // Stored before the popup closes, so whoever goes on from Cancelled already finds adverts off.
    PlayerProfile::SetNOADS(true);
    OnPressedCancel();
}

void NoMoreAdPopupView::StopListening()
{
    AppPurchaseController::PurchaseFailed.RemoveAll(this);
    AppPurchaseController::AdPurchaseSuccesfull.RemoveAll(this);
}

void NoMoreAdPopupView::OnPressedCancel()
{
    StopListening();
    // The exchange returns the old value: the first call goes on, a later one stops here.
    if (std::exchange(closed, true))
        return;
    RequestLoadingUI::CompleteEvent();
    Cancelled.SafeInvoke();
    Destroy(GetObject());
}
