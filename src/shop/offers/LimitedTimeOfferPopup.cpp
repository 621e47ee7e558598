/*
 * Picks an offer to advertise over the menu, queues it as a notification, then builds and runs its
 * popup. CheckLimitedTimeOfferPopups asks CheckPopUp about the running offers in turn until one is
 * queued, and ShowOfferPopUp leaves that offer in the static currentPopupPack. When the message is
 * carried out, ImplementMessage takes the offer from there, fills the popup through Init and
 * writes the show record to Preferences. The buttons then lead to a purchase, to the shop or to a
 * close.
 */
#include "shop/offers/LimitedTimeOfferPopup.h"

#include "core/profile/PlayerBoosterData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/render/Material.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ShopMessages.h"
#include "services/clock/IndependentClock.h"
#include "shop/AppPurchaseController.h"
#include "shop/ShopScreen.h"
#include "shop/offers/LimitedTimeOfferPack.h"
#include "shop/offers/OfferWindow.h"

#include <fmt/format.h>

REFLECT(LimitedTimeOfferPopup,
        FIELDS(_offerNameText, _offerDescriptionText, _offerRemainingText, _offerDiscountText, _offerDiamondCostText,
               _offerInAppCostText, _coinDiamondPriceText, _coinInAppPriceText, _coinAmountText, _coinDiamondImage,
               _purchaseButtonDiamond, _purchaseButtonInApp, _othersFirst, _othersSecond, _othersContentFirst,
               _othersContentSecond, _contentSlot),
        OPTIONAL(_chestShineMaterial),
        HANDLERS(HandlePressedDiamondPurchase, HandlePressedInAppPurchase, HandlePressedClose))

namespace {

// Testing, loading, saving and deleting a record all build the key here. Changing the prefix or an
// offer's ID cuts the offer off from its saved record, and it then counts as never shown.
std::string KeyOf(const std::string& offerId)
{
    return LimitedTimeOfferPopupManager::LimitedTimeOfferPopUpDataName + offerId;
}

} // namespace

void LimitedTimeOfferPopupManager::CheckLimitedTimeOfferPopups()
{
    if (PlayerProfile::RaceCount() < RacesBeforePopups)
        return;
    const int level = RegimeProfile::PlayerLevel();
    const DateTime now = IndependentClock::Now();
    for (const LimitedTimeOfferData& offer : GameData::GetLimitedTimeOfferScriptsableObject()->OfferDatas) {
        // Only the offers that the shop shows now: enabled, for this level, with a content that runs.
        const auto window = OfferWindow::Current(offer, now);
        // The window is tested before the last condition reads through it, so the order of the
        // tests matters. One reward amount that does not parse as a whole number bars the offer
        // here, before the player can pay for it.
        if (!offer._enabled || !LimitedTimeOfferShopPacksManager::IsWithinLevel(offer, level) || !window ||
            !OfferWindow::IsPayable(*window->content))
            continue;
        if (CheckPopUp(offer))
            return;
    }
}

bool LimitedTimeOfferPopupManager::CheckPopUp(const LimitedTimeOfferData& offer)
{
    const auto record = LoadOfferPopUpData(offer);
    if (!record) {
        // No record is written yet on this path; ImplementMessage does it once the popup is built.
        ShowOfferPopUp(offer);
        return true;
    }
    const auto shown = DateTime::TryParse(record->_lastShowDate);
    if (!shown)
        return false;
    const DateTime now = IndependentClock::Now();
    // Day numbers can be compared only inside one month, hence the tests of year and month. Shown
    // on the 3rd and checked on the 5th of the same month, the offer is due.
    if (shown->Year() == now.Year() && shown->Month() == now.Month() && shown->Day() < now.Day()) {
        SaveOfferPopUpData(offer);
        ShowOfferPopUp(offer);
        return true;
    }
    RemoveOfferPopUpData(offer._offerID);
    return false;
}

bool LimitedTimeOfferPopupManager::HasOfferPopUpData(const LimitedTimeOfferData& offer)
{
    return Preferences::HasKey(KeyOf(offer._offerID));
}

std::optional<LimitedTimeOfferPopupManager::LimitedtimeOfferPopUpData>
LimitedTimeOfferPopupManager::LoadOfferPopUpData(const LimitedTimeOfferData& offer)
{
    if (!HasOfferPopUpData(offer))
        return std::nullopt;
    // A record that cannot be read keeps its place, and holds the popup back until it is written again.
    return Json::Parse<LimitedtimeOfferPopUpData>(Preferences::GetString(KeyOf(offer._offerID)))
        .value_or(LimitedtimeOfferPopUpData{offer._offerID, "-"});
}

void LimitedTimeOfferPopupManager::SaveOfferPopUpData(const LimitedTimeOfferData& offer)
{
    // CheckPopUp reads this date back with DateTime::TryParse, so the two text forms must agree,
    // or the offer is held back.
    Preferences::SetString(KeyOf(offer._offerID),
                           Json::Write(LimitedtimeOfferPopUpData{offer._offerID, IndependentClock::Now().ToString()}));
}

void LimitedTimeOfferPopupManager::RemoveOfferPopUpData(const std::string& offerId)
{
    Preferences::DeleteKey(KeyOf(offerId));
}

void LimitedTimeOfferPopupManager::ShowOfferPopUp(const LimitedTimeOfferData& offer)
{
    // The message object carries no offer, so the offer is stored before the message is handed
    // over. It is a copy and does not depend on the caller's data.
    currentPopupPack = offer;
    NotifyController::PlayerProfileEventListener(std::make_shared<LimitedTimeOfferPopUpMessage>(), false);
}

void LimitedTimeOfferPopup::Init(const LimitedTimeOfferData& shown)
{
    // The member copy comes first because the window's content points into the offer it was asked
    // about. The content is copied too, so a purchase uses the price and rewards shown here even
    // after the window has ended.
    offer = shown;
    const auto window = OfferWindow::Current(offer, IndependentClock::Now());
    if (window)
        content = *window->content;
    _offerNameText->SetText(offer._offerName);
    _offerDescriptionText->SetText(offer._offerPopUpDescription);
    if (window)
        _offerRemainingText->SetText(OfferWindow::CountdownText(window->finish - IndependentClock::Now()));
    const bool inApp = offer._purchaseType == LimitedTimeOfferPurchaseType::InAppPurchase;
    _purchaseButtonInApp->SetActive(inApp);
    _purchaseButtonDiamond->SetActive(!inApp);
    const std::string price = fmt::format("{}", content._offerPrice);
    if (inApp) {
        _offerInAppCostText->SetText(price);
        _coinDiamondPriceText->GetObject()->SetActive(false);
        _coinInAppPriceText->SetText(AppPurchaseController::GetPriceOfProduct(offer._offerID));
    } else {
        _offerDiamondCostText->SetText(price);
        _coinDiamondPriceText->SetText(price);
    }
    _offerDiscountText->GetObject()->Parent()->SetActive(!offer._discountRate.empty());
    if (!offer._discountRate.empty())
        _offerDiscountText->SetText("%" + offer._discountRate + " OFF!");
    // Counts the rewards that take a slot; coins skip the count, as they have their own picture
    // and label. With coins and three other rewards, counts 0 and 1 go to the first row and count
    // 2 to the second, which is switched on for it.
    int slots = 0;
    for (const OfferRewardData& reward : content._rewardData) {
        if (reward._rewardType == OfferRewardData::RewardType::Coin) {
            _coinDiamondImage->SetSprite(LimitedTimeOfferShopPacksManager::GetRewardSprite(reward._rewardSpriteID));
            _coinAmountText->SetText(reward._rewardAmount);
            continue;
        }
        const bool first = slots++ < LimitedTimeOfferPack::MaxContentCountInSlot;
        if (!first)
            _othersSecond->SetActive(true);
        const Ref<LimitedTimeOfferContentSlot> slot =
            Instantiate(_contentSlot, first ? _othersContentFirst : _othersContentSecond);
        // The same slot as the shop's offer view shows.
        slot->Show(reward, _chestShineMaterial);
        slot->SetActive(true);
    }
    GetObject()->SetActive(true);
}

void LimitedTimeOfferPopup::HandlePressedDiamondPurchase()
{
    if (content._offerPrice <= float(PlayerProfile::Diamond())) {
        PlayerProfile::SetDiamond(PlayerProfile::Diamond() - int(content._offerPrice));
        const Ref<LimitedTimeOfferShopPacksManager> area = LimitedTimeOfferShopPacksManager::Instance();
        // The offer's shop view gives the rewards when there is one; without it they are paid from
        // the content that Init copied.
        if (const Ref<LimitedTimeOfferPack> view = area ? area->FindPack(offer._offerID) : nullptr)
            view->GivePurchasedPack();
        else
            AppPurchaseController::GiveOfferRewards(content._rewardData, &AppPurchaseController::GetChestType);
        NotifyPopupController::PassOn(*this, true);
        return;
    }
    // With too few diamonds nothing is deducted and the player is taken to the shop. Without a
    // menu, hiding the popup is all that happens.
    const Ref<MenuController> menu = MenuController::Existing();
    GetObject()->SetActive(false);
    if (!menu)
        return;
    if (menu->notifyPopup)
        menu->notifyPopup->CloseLoudly();
    if (const Ref<ShopScreen> shop = menu->FindScreen<ShopScreen>()) {
        menu->OpenScreen(shop);
        shop->SetNeedDiamondPop();
    }
}

void LimitedTimeOfferPopup::HandlePressedInAppPurchase()
{
    if (!AppPurchaseController::FindPack(offer._offerID)) {
        Log::Warning("Pack Not Fount");
        return;
    }
    AppPurchaseController::BuyProduct(offer._offerID);
    AppPurchaseController::OnPurchaseSuccesfull.Add(this, &LimitedTimeOfferPopup::HandlePurchaseSuccesfull);
    AppPurchaseController::PurchaseFailed.Add(this, &LimitedTimeOfferPopup::HandlePurchaseFailed);
}

// Success, failure, closing and destruction all come through here, so the static events keep no
// listener for a popup that is gone. It also runs when nothing was added, as when a popup that
// never used the store is destroyed.
void LimitedTimeOfferPopup::StopListening()
{
    AppPurchaseController::OnPurchaseSuccesfull.RemoveAll(this);
    AppPurchaseController::PurchaseFailed.RemoveAll(this);
}

void LimitedTimeOfferPopup::HandlePurchaseSuccesfull(const std::string&)
{
    StopListening();
    NotifyPopupController::PassOn(*this, false);
}

// The popup stays open after a failure, so the player can try again or close it.
void LimitedTimeOfferPopup::HandlePurchaseFailed()
{
    StopListening();
}

void LimitedTimeOfferPopup::HandlePressedClose()
{
    StopListening();
    NotifyPopupController::PassOn(*this, true);
}

void LimitedTimeOfferPopup::OnDestroy()
{
    StopListening();
}

void LimitedTimeOfferPopUpMessage::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto& offer = LimitedTimeOfferPopupManager::currentPopupPack;
    // With no offer stored there is no popup whose buttons would hand on to the next message, so
    // it is done here.
    if (!offer) {
        notifyPopup.SkipNewNonCollectableMessage(nullptr, true);
        return;
    }
    const Ref<LimitedTimeOfferPopup> popup =
        Instantiate<LimitedTimeOfferPopup>(LimitedTimeOfferPopup::Path, Placement(notifyPopup.GetObject()));
    popup->Init(*offer);
    LimitedTimeOfferPopupManager::SaveOfferPopUpData(*offer);
}
