// The shop's buy buttons: packs priced in diamonds or coins are paid and granted here at once; real-money packs open
// their popup or go to the store.

#include "core/profile/PlayerBoosterData.h"
#include "core/profile/PlayerProfile.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/shop/ShopDiamondCarScriptableObject.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/NotifyController.h"
#include "menu/popups/ShortagePopups.h"
#include "online/analytics/AnalyticController.h"
#include "rewards/chests/LootProfile.h"
#include "shop/AppPurchaseController.h"
#include "shop/ShopScreen.h"
#include "shop/popups/ShopBundlePopup.h"
#include "shop/popups/ShopPackPopup.h"
#include "shop/views/CarShopPackView.h"
#include "shop/views/ShopPack.h"

#include <algorithm>

namespace {

constexpr char ShopLabel[] = "SHOP";
constexpr char BundleLabel[] = "BUNDLE";
constexpr int HighestChestLevel = 15;

// Returns a pointer into the list itself, so a caller's change reaches the stored pack and the
// pointer holds only while the list is not resized. An unknown id gives null, and of two packs
// with the same id the first one wins.
Pack* FindIn(std::vector<Pack>& list, const std::string& id)
{
    const auto found = std::ranges::find(list, id, &Pack::packid);
    return found == list.end() ? nullptr : &*found;
}

// Queues the notice of a grant. The callers here have already raised the stored amounts, so a new
// caller must do the same before it calls this.
void Gift(std::shared_ptr<CollectableGiftMessageEvent> gift, const char* label)
{
    gift->rewardType = label;
    NotifyController::PlayerProfileEventListenerAddFirst(std::move(gift), true);
}

void GiftInstant(int count)
{
    // The saturating add keeps a very large stock at the limit, where a plain sum could wrap to a
    // negative count.
    PlayerProfile::SetInstantBoosterCount(MathExtentions::SaturatingAdd(PlayerProfile::InstantBoosterCount(), count));
    AnalyticController::Instance()->GaEarnedInstantFromShop(count);
    auto gift = std::make_shared<CollectableGiftMessageEvent>();
    gift->instantBooster = count;
    Gift(std::move(gift), ShopLabel);
}

void GiftPerfect(int count)
{
    PlayerProfile::SetPerfectLaunchBoosterCount(
        MathExtentions::SaturatingAdd(PlayerProfile::PerfectLaunchBoosterCount(), count));
    auto gift = std::make_shared<CollectableGiftMessageEvent>();
    gift->perfectLaunchBooster = count;
    Gift(std::move(gift), ShopLabel);
}

/// Takes the diamonds, or opens the shortage popup and answers false.
bool PayDiamonds(ShopScreen& shop, int price)
{
    // A balance equal to the price is enough: 50 diamonds at a price of 50 leave 0, while 49 open
    // the popup and stay untouched.
    if (PlayerProfile::Diamond() < price) {
        shop.SetNeedDiamondPop();
        return false;
    }
    PlayerProfile::SetDiamond(PlayerProfile::Diamond() - price);
    return true;
}

} // namespace

// The registries are keyed by pack id, but a button hands over only its view, so the map is walked
// by value to get the id back. `id` is written only on a match; after a null answer it still holds
// what the caller put there.
Ref<ShopPack> ShopScreen::FindView(const std::map<std::string, Ref<ShopPack>>& registry, const Ref<ShopPack>& view,
                                   std::string& id) const
{
    for (const auto& [packId, registered] : registry)
        if (registered == view) {
            id = packId;
            return registered;
        }
    return nullptr;
}

// Sorts a press by the registry that holds the view. A view from shopPackDictionary must have a
// catalog pack and ends in a car popup, a chest popup or a direct purchase, in that order. A view
// from lootWithDiamond only opens the popup here; the charge for such a local pack is made in
// OnPressedBuyButton.
void ShopScreen::HandlePurcheseLootPack(Ref<ShopPack> view)
{
    std::string id;
    if (FindView(shopPackDictionary, view, id)) {
        Pack* pack = AppPurchaseController::FindPack(id);
        if (!pack)
            return;
        const Ref<MenuController> menu = MenuController::Existing();
        // The car popup is placed under the menu, so without a menu even a car pack falls through
        // to the chest popup or the direct purchase.
        if (!pack->carId.empty() && menu) {
            const Ref<ShopBundlePopup> popup =
                Instantiate<ShopBundlePopup>(ShopBundlePopup::Path, menu->lootSelectionMode);
            popup->SetShopBundlePopup(*pack);
            popup->SetActive(true);
            closeButton->SetActive(false);
        } else if (!pack->chests.empty()) {
            shopPackPopup->SetShopPack(*pack);
            shopPackPopup->SetActive(true);
        } else {
            AppPurchaseController::BuyProduct(id);
        }
        return;
    }
    if (FindView(lootWithDiamond, view, id))
        if (Pack* pack = FindIn(AppPurchaseController::LocalShopDatas, id)) {
            shopPackPopup->SetShopPack(*pack);
            shopPackPopup->SetActive(true);
        }
}

// Tries the catalog first, then the local chests, then the instant boosters, and the first list
// that knows the id settles the purchase. Only the id of `pack` is used: prices and contents come
// from the list's own entry, so an outdated copy in a view cannot change what is charged.
void ShopScreen::OnPressedBuyButton(const Pack& pack)
{
    if (AppPurchaseController::FindPack(pack.packid)) {
        AppPurchaseController::BuyProduct(pack.packid);
        return;
    }
    if (Pack* chest = FindIn(AppPurchaseController::LocalShopDatas, pack.packid)) {
        // The coin price wins when both are set: coinPrice 500 with diamondPrice 20 costs 500
        // coins. The same flag picks the balance that is checked and the one that is charged.
        const bool coins = chest->coinPrice > 0;
        const int price = coins ? chest->coinPrice : chest->diamondPrice;
        // A local pack without a positive price is not sold, so a missing price never turns into a
        // free grant.
        if (price <= 0)
            return;
        const int balance = coins ? PlayerProfile::Coin() : PlayerProfile::Diamond();
        if (balance < price) {
            SetNeedDiamondPop();
            return;
        }
        if (coins)
            PlayerProfile::SetCoin(balance - price);
        else
            PlayerProfile::SetDiamond(balance - price);
        // The coins are read again because the payment may just have lowered them: 1000 coins, a
        // price of 300 and a coinAmount of 50 give 700 and then 750. Using `balance` here would
        // undo the charge.
        if (chest->coinAmount > 0)
            PlayerProfile::SetCoin(PlayerProfile::Coin() + chest->coinAmount);
        if (chest->chests.empty())
            return;
        AnalyticController::Instance()->PurchaseChestWithDiamond(price, chest->chests.front().key);
        // Each entry pairs a chest kind with a count, so two of one kind and one of another make a
        // total of 3. Drawn chests are used only if there are exactly that many; with any other
        // number the whole set is drawn again.
        int total = 0;
        for (const auto& entry : chest->chests)
            total += entry.value;
        // This has to be a copy, since the pack's own list is emptied before the chests are saved.
        std::vector<LootData> chests = chest->lootDatas;
        if (int(chests.size()) != total) {
            chests.clear();
            // Keeps the level within 1 to HighestChestLevel for the draw: level 0 draws as 1 and
            // level 20 as 15.
            const int level = std::clamp(RegimeProfile::PlayerLevel(), 1, HighestChestLevel);
            for (const auto& [kind, count] : chest->chests)
                for (int i = 0; i < count; ++i)
                    chests.push_back(GameData::GetCertainChestData(level, kind));
        }
        // The chests shown are bought now; the popup's next opening draws its own.
        chest->lootDatas.clear();
        for (std::size_t i = 0; i < chests.size(); ++i) {
            // Only the final chest of the purchase is flagged as the last one; for three chests
            // the flag runs false, false, true.
            const bool last = i + 1 == chests.size();
            LootProfile::SaveGiftLoot(chests[i], last, true, last);
        }
        return;
    }
    if (const Pack* instant = FindIn(AppPurchaseController::LocalInstantBoosterDatas, pack.packid))
        if (PayDiamonds(*this, instant->diamondPrice))
            GiftInstant(instant->instantBoosterCount);
}

// Goes from view to id to local pack, and grants only after PayDiamonds has taken the price. A
// view or id that is not found ends the press without a charge.
void ShopScreen::OnPressedInstantBoosterBuy(Ref<ShopPack> view)
{
    std::string id;
    if (!FindView(shopPackDictionary, view, id))
        return;
    if (const Pack* pack = FindIn(AppPurchaseController::LocalInstantBoosterDatas, id))
        if (PayDiamonds(*this, pack->diamondPrice))
            GiftInstant(pack->instantBoosterCount);
}

void ShopScreen::OnPressedPerfectLaunchBoosterBuy(Ref<ShopPack> view)
{
    std::string id;
    if (!FindView(shopPackDictionary, view, id))
        return;
    if (const Pack* pack = FindIn(AppPurchaseController::LocalPerfectLaunchBoosterDatas, id))
        if (PayDiamonds(*this, pack->diamondPrice))
            GiftPerfect(pack->perfectLaunchCount);
}

// Unpacks a bundle of several boosters bought at one diamond price. "perfect" and "instant" have
// counters of their own in the profile and announce themselves one by one; other ids are looked up
// among the ability records and announced together at the end.
void ShopScreen::HandlePressedCountableBoosterBuy(Ref<ShopPack> view)
{
    std::string id;
    if (!FindView(shopPackDictionary, view, id))
        return;
    const Pack* pack = FindIn(AppPurchaseController::LocalCountableBoostersDatas, id);
    if (!pack || !PayDiamonds(*this, pack->diamondPrice))
        return;
    if (pack->countableBoosters.empty()) {
        Log::Warning("Failed");
        return;
    }
    PairList<std::string, int> kept;
    for (const auto& [boosterId, count] : pack->countableBoosters) {
        if (boosterId == "perfect") {
            GiftPerfect(count);
        } else if (boosterId == "instant") {
            // Repeats GiftInstant without its analytics call, so boosters from a bundle are not
            // reported as an instant pack.
            PlayerProfile::SetInstantBoosterCount(
                MathExtentions::SaturatingAdd(PlayerProfile::InstantBoosterCount(), count));
            auto gift = std::make_shared<CollectableGiftMessageEvent>();
            gift->instantBooster = count;
            Gift(std::move(gift), ShopLabel);
        } else {
            const auto records = GameData::AllPlayerAbilityDatas();
            const auto record = std::ranges::find(records, boosterId, &PlayerBoosterData::boosterID);
            if (record == records.end())
                continue;
            // The record is changed in a copy and takes effect only through the save: 2 remaining
            // and a count of 3 are stored as 5.
            PlayerBoosterData booster = *record;
            booster.remainingAmount += count;
            PlayerProfile::SavePlayerAbilityData(booster, true);
            kept.push_back({boosterId, count});
        }
    }
    auto gift = std::make_shared<CollectableGiftMessageEvent>();
    gift->countableBoosterPair = std::move(kept);
    Gift(std::move(gift), BundleLabel);
}

void ShopScreen::OnPressedCardPackBuy(Ref<ShopPack> view)
{
    std::string id;
    if (!FindView(keyValuePairs, view, id))
        return;
    // Card packs are matched by the packId inside localCarDatas, not by packid, which is why
    // FindIn does not serve here.
    const auto pack = std::ranges::find(AppPurchaseController::LocalCardPacksDatas, id,
                                        [](const Pack& candidate) { return candidate.localCarDatas.packId; });
    if (pack == AppPurchaseController::LocalCardPacksDatas.end())
        return;
    int price = pack->localCarDatas.diamondPrice;
    // A card view that shows a particular car takes that car's price in place of the pack's
    // general one. The same value is used for the balance check and for the charge below.
    if (const auto cards = view->GetComponent<ShopCardPack>(); cards && !cards->currentCarID.empty())
        price = GameData::GetShopDiamondCarScriptableObject()->GetCarDiamond(cards->currentCarID);
    if (PlayerProfile::Diamond() < price) {
        SetNeedDiamondPop();
        return;
    }
    // The diamonds are taken in the first callback, not before the call, so the charge depends on
    // GiveShopCards running it. The callback holds its own copy of the price and reads the balance
    // when it runs. The second callback only logs and charges nothing.
    GameData::GiveShopCards(
        pack->localCarDatas, [price] { PlayerProfile::SetDiamond(PlayerProfile::Diamond() - price); },
        [] { Log::Warning("You Collectd All Cards"); });
}

// A car pack view knows its own pack id, so no registry is searched. A null view, or an id the
// catalog does not hold, is ignored.
void ShopScreen::HandlePressedCarPackBuy(Ref<CarShopPackView> view)
{
    if (view && AppPurchaseController::FindPack(view->PackId()))
        AppPurchaseController::BuyProduct(view->PackId());
}

void ShopScreen::OnPressedBuyNoAd(Ref<ShopPack> view)
{
    std::string id;
    // The order matters: FindView fills `id`, and only then can the catalog be asked for it.
    if (FindView(shopPackDictionary, view, id) && AppPurchaseController::FindPack(id))
        AppPurchaseController::BuyProduct(id);
}

// The popup needs the menu as its parent, so without one the player sees nothing and the purchase
// simply ends.
void ShopScreen::SetNeedDiamondPop()
{
    const Ref<MenuController> menu = MenuController::Existing();
    if (!menu)
        return;
    const Ref<NeedDiamondPopup> popup =
        Instantiate<NeedDiamondPopup>(MenuController::NeedDiamondPopupPath, menu->lootSelectionMode);
    const Ref<Object> made = popup->GetObject();
    // Both callbacks keep a reference to the popup's object so that they can destroy it. The shop
    // is held as a Ref and tested first, since the popup hangs under the menu and may still be
    // pressed when the shop is gone.
    popup->OnPressedGotoShop = [self = Ref<ShopScreen>(this), made] {
        if (!self)
            return;
        // The section must be set before GoToTarget is called, since this shared value names where
        // the shop goes next.
        ShopTargetSection = Section::DiamondSection;
        self->GoToTarget();
        Destroy(made);
    };
    popup->OnPressedExit = [made] { Destroy(made); };
    popup->SetActive(true);
}

void ShopScreen::OnPressedShopCoinButton(int amount)
{
    PlayerProfile::SetCoin(PlayerProfile::Coin() + amount);
}
