/*
 * Shows the membership's notices as popups and grants what the player claims in them. Each event's
 * ImplementMessage makes its view through MakeVipView, fills it from the catalog's membership pack
 * and then activates it. Filling the daily, monthly and full-offer views also draws chests with
 * PreDraw, which leaves them in the catalog's pack, where GiveChests picks them up on a claim. A
 * claim needs its view filled first, and a later fill replaces the earlier draw. Both reward views
 * grant before they pass on, while the full offer leaves the purchase result to listeners that
 * outlive it.
 */
#include "shop/vip/VipPopups.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarEnums.h"
#include "data/chests/ChestContent.h"
#include "engine/base/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ShopMessages.h"
#include "rewards/chests/LootProfile.h"
#include "shop/VipSubscriptionController.h"
#include "shop/popups/ShopPackPopup.h"

#include <fmt/format.h>

REFLECT(VIPShopPackRewardPopup,
        FIELDS(bundleNameText, lootCountText, coinAmountText, cardTypeText, guarentedCarAmount, diamondAmountText,
               lootImage),
        HANDLERS(OnPressedBuy, OnPressedDestroy))
REFLECT(VipMonthlyShopPackReward, FIELDS(bundleNameText, lootCountText, guarantedText, lootImage),
        HANDLERS(OnPressedBuy, OnPressedDestroy))
REFLECT(VipChancePopup,
        FIELDS(bundleNameText, lootCountText, priceText, diamondAmountText, vipLootCount, lootImage, vipLootImage),
        HANDLERS(OnPressedBuy, OnPressedClose))
REFLECT(VIPShopBundlePopup,
        FIELDS(bundleNameText, lootCountText, vipChestCount, priceText, cardTypeText, guarentedCarAmount,
               vipDailyChestAmountLittleText, vipMonthlyChestAmountLittleText, diamondAmountText, vipChestImage,
               chestImage),
        OPTIONAL(coinAmountText, lootImage, nextToEvent), HANDLERS(OnPressedBuy, OnPressedDestroy))

namespace {

constexpr char VipLabel[] = "VIP";
constexpr char Popups[] = "MenuScenePopups";

// Formats a colour as eight hex digits for a rich-text tag. Clamping keeps each channel at two
// digits and the added 0.5 rounds it, so (1, 0.5, 0, 1) gives FF8000FF: 0.5 * 255 + 0.5 is 128, or
// 80 in hex.
std::string Hex8(Color color)
{
    const auto byte = [](float channel) { return int(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// Reads at the catalog's chest level, the same one PreDraw draws with, so the texts describe the
// chests that are drawn.
const ChestContentData& ContentOf(ChestType kind)
{
    return GameData::GetChestContentData(AppPurchaseController::CatalogChestLevel(), kind);
}

/// Twice the cards the chest holds, as the popups have always counted them.
int CardCount(ChestType kind)
{
    int total = 0;
    for (const CarCardPair& pair : ContentOf(kind).carCardPairs)
        total += pair.totalAmount;
    return 2 * total;
}

// Pictures the first entry alone. An empty list or a missing image changes nothing;
// VIPShopBundlePopup lists its lootImage as OPTIONAL, so null can reach here.
void SetChestSprite(const Ref<Image>& image, const PairList<ChestType, int>& chests)
{
    if (image && !chests.empty())
        image->SetSprite(GameData::GetChestSprite(EnumName(chests.front().key)));
}

void Translate(const std::string& table, const std::string& key, std::function<void(const std::string&)> use)
{
    LocalizationController::GetTranslateText(table, key, use);
}

/// Grants a claim's chests: those drawn when the popup was filled, when they are all there, else new ones.
void GiveChests(const PairList<ChestType, int>& list)
{
    const Pack* vip = AppPurchaseController::GetVIPPack();
    std::vector<LootData> chests =
        AppPurchaseController::ChestsToGrant(list, vip ? vip->lootDatas : std::vector<LootData>{});
    for (std::size_t i = 0; i < chests.size(); ++i) {
        LootData& chest = chests[i];
        chest.noDoubleWithAd = true;
        chest.noCardAd = true;
        chest.rewardType = VipLabel;
        // The second argument marks the end of the batch: for three chests it is false, false,
        // true.
        LootProfile::SaveGiftLoot(chest, i + 1 == chests.size(), true, false);
    }
}

void PassOn(Component& view)
{
    NotifyPopupController::PassOn(view, true);
}

} // namespace

namespace VipTexts {

std::string GuaranteeLine(const std::vector<CarCardPair>& carCardPairs, bool alwaysPlural)
{
    const auto guarantee = GuaranteedCards(carCardPairs);
    if (!guarantee)
        return "";
    // The lookup relies on GuaranteedCards naming a rarity that this list holds. The plural
    // follows the pair's total, not the guaranteed count, so a total of 2 reads CARDs even if 1 is
    // guaranteed.
    const auto pair = std::ranges::find(carCardPairs, guarantee->rarity, &CarCardPair::CarRarity);
    const bool plural = alwaysPlural || pair->totalAmount > 1;
    return fmt::format("guaranteed AT LEAST {}<color=#{}> {}</color> {}", guarantee->cards,
                       Hex8(GameData::GetCarRarityColor(int(guarantee->rarity))), EnumName(guarantee->rarity),
                       plural ? "CARDs" : "CARD");
}

std::vector<LootData> PreDraw(const PairList<ChestType, int>& chests)
{
    std::vector<LootData> drawn;
    // Entries after the first are not drawn: {A, 3}, {B, 1} gives three chests of A.
    if (!chests.empty())
        for (int i = 0; i < chests.front().value; ++i)
            drawn.push_back(
                GameData::GetCertainChestData(AppPurchaseController::CatalogChestLevel(), chests.front().key));
    // GetVIPPack hands out a const pointer, yet the draw has to sit in the shared pack for
    // GiveChests to find it. An empty list stores an empty draw, which clears what an earlier
    // popup left.
    if (Pack* vip = const_cast<Pack*>(AppPurchaseController::GetVIPPack()))
        vip->lootDatas = drawn;
    return drawn;
}

} // namespace VipTexts

void VIPShopPackRewardPopup::SetShopBundlePopup(const Pack& pack)
{
    // Kept as a copy, so a claim pays the diamonds that were shown even if the catalog changes
    // while the popup is open.
    currentShopPack = pack;
    bundleNameText->SetText(pack.packName);
    coinAmountText->SetText(std::to_string(pack.coinAmount));
    diamondAmountText->SetText(std::to_string(pack.diamondAmount));
    currentShopPack.lootDatas = VipTexts::PreDraw(pack.chests);
    SetChestSprite(lootImage, pack.chests);
    if (pack.chests.empty())
        return;
    const ChestType kind = pack.chests.front().key;
    guarentedCarAmount->SetText(VipTexts::GuaranteeLine(ContentOf(kind).carCardPairs, false));
    lootCountText->SetText(std::to_string(pack.chests.front().value));
    const int cards = CardCount(kind);
    cardTypeText->SetText(cards > 1 ? fmt::format("{} CAR CARDS", cards) : fmt::format("{}CAR CARD", cards));
}

void VIPShopPackRewardPopup::GiveVipPack()
{
    // Storing the due moment, not the moment of the press, keeps a late claim from shifting the
    // next day's count. GiveVipRewardMessageEvent sets cycleDate before the view can be pressed.
    PlayerProfile::SetLastVipDate(cycleDate);
    PlayerProfile::SetNOADS(true);
    if (currentShopPack.diamondAmount > 0) {
        // The balance is raised here, and the gift event carries the same amount. A pack without
        // diamonds skips both.
        PlayerProfile::SetDiamond(PlayerProfile::Diamond() + currentShopPack.diamondAmount);
        auto gift = std::make_shared<CollectableGiftMessageEvent>();
        gift->rewardType = VipLabel;
        gift->diamondAmount = currentShopPack.diamondAmount;
        NotifyController::PlayerProfileEventListenerAddFirst(std::move(gift), false);
    }
    GiveChests(currentShopPack.chests);
}

void VIPShopPackRewardPopup::OnPressedBuy()
{
    // The grant goes first, so the gift and the chests are handed over before PassOn moves to the
    // next notice.
    GiveVipPack();
    PassOn(*this);
}

void VIPShopPackRewardPopup::OnPressedDestroy()
{
    PassOn(*this);
}

void VipMonthlyShopPackReward::SetShopBundlePopup(const Pack& pack)
{
    currentShopPack = pack;
    bundleNameText->SetText(pack.packName);
    // Draws from vipChest rather than chests, and so replaces a daily draw held in the same
    // catalog pack.
    currentShopPack.lootDatas = VipTexts::PreDraw(pack.vipChest);
    SetChestSprite(lootImage, pack.vipChest);
    if (pack.vipChest.empty())
        return;
    lootCountText->SetText("X" + std::to_string(pack.vipChest.front().value));
    guarantedText->SetText(VipTexts::GuaranteeLine(ContentOf(pack.vipChest.front().key).carCardPairs, false));
}

void VipMonthlyShopPackReward::GiveVipPack()
{
    PlayerProfile::SetVipCycle(cycleNumber);
    PlayerProfile::SetNOADS(true);
    GiveChests(currentShopPack.vipChest);
}

void VipMonthlyShopPackReward::OnPressedBuy()
{
    GiveVipPack();
    PassOn(*this);
}

void VipMonthlyShopPackReward::OnPressedDestroy()
{
    PassOn(*this);
}

// Nothing is drawn here, as this view describes the pack and grants nothing itself.
void VipChancePopup::SetShopBundlePopup(const Pack& pack)
{
    currentShopPack = pack;
    bundleNameText->SetText(pack.packName);
    diamondAmountText->SetText(std::to_string(pack.diamondAmount));
    priceText->SetText(AppPurchaseController::GetPriceOfProduct(pack.packid));
    SetChestSprite(vipLootImage, pack.vipChest);
    SetChestSprite(lootImage, pack.chests);
    if (!pack.vipChest.empty())
        vipLootCount->SetText(
            fmt::format("X{} {} CHESTS", pack.vipChest.front().value, EnumName(pack.vipChest.front().key)));
    if (!pack.chests.empty()) {
        // A count of 1 reads CHEST and 2 reads CHESTS; the monthly line above uses CHESTS whatever
        // the count.
        const int count = pack.chests.front().value;
        lootCountText->SetText(
            fmt::format("X{} {} {}", count, EnumName(pack.chests.front().key), count < 2 ? "CHEST" : "CHESTS"));
    }
}

// Buys nothing itself: it adds the event that opens VIPShopBundlePopup, and does so before PassOn
// so that the offer is already there when the next notice is sought.
void VipChancePopup::OnPressedBuy()
{
    NotifyController::PlayerProfileEventListenerAddFirst(std::make_shared<VipChanceFromProgressMessageEvent>(), false);
    PassOn(*this);
}

void VipChancePopup::OnPressedClose()
{
    PassOn(*this);
}

void VIPShopBundlePopup::SetShopBundlePopup(const Pack& pack)
{
    const auto first = [](const PairList<ChestType, int>& list) { return list.empty() ? 0 : list.front().value; };
    vipDailyChestAmountLittleText->SetText("X" + std::to_string(first(pack.chests)));
    vipMonthlyChestAmountLittleText->SetText("X" + std::to_string(first(pack.vipChest)));
    currentShopPack = pack;
    bundleNameText->SetText(pack.packName);
    Translate(Popups, "VipPackPopup_DiamondDaily", [this, diamonds = pack.diamondAmount](const std::string& text) {
        diamondAmountText->SetText(std::to_string(diamonds) + " " + text);
    });
    currentShopPack.lootDatas = VipTexts::PreDraw(pack.chests);
    Translate(Popups, "VipPackPopup_MonthText",
              [this, price = pack.PriceView()](const std::string& text) { priceText->SetText(price + " " + text); });
    if (!pack.vipChest.empty()) {
        SetChestSprite(vipChestImage, pack.vipChest);
        const auto [kind, count] = pack.vipChest.front();
        std::string word;
        // The local is filled by reference and then copied into the next lambda, so this needs the
        // callback to run before Translate returns.
        Translate("GeneralTables", EnumName(kind), [&word](const std::string& text) { word = text; });
        Translate(Popups, "VipPackPopup_ChestCount_2", [this, count, word](const std::string& text) {
            vipChestCount->SetText(fmt::format("{} <color=#34F6FF>{}</color> {}", count, word, text));
        });
    }
    if (pack.chests.empty())
        return;
    SetChestSprite(lootImage, pack.chests);
    SetChestSprite(chestImage, pack.chests);
    const auto [kind, count] = pack.chests.front();
    guarentedCarAmount->SetText(VipTexts::GuaranteeLine(ContentOf(kind).carCardPairs, true));
    std::string word;
    Translate("GeneralTables", EnumName(kind), [&word](const std::string& text) { word = text; });
    Translate(Popups, "VipPackPopup_ChestCount", [this, count, word, kind](const std::string& text) {
        lootCountText->SetText(
            fmt::format("{} <color=#FD8C28>{}</color> {}", count, count > 1 ? word : EnumName(kind), text));
    });
    Translate("ShopBundlePopup", "CarCards", [this, cards = CardCount(kind)](const std::string& text) {
        cardTypeText->SetText(std::to_string(cards) + " " + text);
    });
}

void VIPShopBundlePopup::OnPressedBuy()
{
    // Copied out because the popup is destroyed below, perhaps before the purchase has a result.
    const bool passOn = nextToEvent;
    const Ref<VipSubscriptionController> owner = VipSubscriptionController::Instance();
    // The popup goes at once; what follows the purchase is heard by the membership's own service, and only once.
    const auto forget = [owner] {
        // Both subscriptions are dropped whichever result comes, so a second purchase does not
        // find the first one's listeners still attached.
        AppPurchaseController::PurchaseFailed.RemoveAll(owner.Get());
        AppPurchaseController::OnPurchaseSuccesfull.RemoveAll(owner.Get());
    };
    // The listeners go on before BuyProduct, so a result reported during that call is heard too. A
    // failure moves on to the next notice if a notice opened the popup; a success just
    // unsubscribes.
    AppPurchaseController::PurchaseFailed.Add(owner, [forget, passOn] {
        forget();
        if (const Ref<MenuController> menu = MenuController::Existing(); passOn && menu && menu->notifyPopup)
            menu->notifyPopup->SkipNewNonCollectableMessage(nullptr, false);
    });
    AppPurchaseController::OnPurchaseSuccesfull.Add(owner, [forget] { forget(); });
    AppPurchaseController::BuyProduct(currentShopPack.packid);
    Destroy(GetObject());
}

void VIPShopBundlePopup::OnPressedDestroy()
{
    if (nextToEvent)
        PassOn(*this);
    else
        Destroy(GetObject());
}

namespace {

/// The membership's views, or a pass to the next notice when the catalog sells no membership.
template <class View>
Ref<View> MakeVipView(NotifyPopupController& notifyPopup)
{
    // With no membership the notice is skipped and null returned, so the callers can dereference
    // GetVIPPack inside their if without a test of their own.
    const Pack* vip = AppPurchaseController::GetVIPPack();
    if (!vip) {
        notifyPopup.SkipNewNonCollectableMessage(nullptr, true);
        return nullptr;
    }
    const Ref<View> view = Instantiate<View>(View::Path, Placement(notifyPopup.GetObject()));
    return view;
}

} // namespace

void GiveVipRewardMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    if (const auto view = MakeVipView<VIPShopPackRewardPopup>(notifyPopup)) {
        view->cycleDate = givenTimeVip;
        // Filled before it is activated, so it does not appear with unset labels.
        view->SetShopBundlePopup(*AppPurchaseController::GetVIPPack());
        view->SetActive(true);
    }
}

void GiveMonthlyVipMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    if (const auto view = MakeVipView<VipMonthlyShopPackReward>(notifyPopup)) {
        view->SetShopBundlePopup(*AppPurchaseController::GetVIPPack());
        view->cycleNumber = vipCycleNumber;
        view->SetActive(true);
    }
}

void VipChanceMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    if (const auto view = MakeVipView<VipChancePopup>(notifyPopup)) {
        notifyPopup.SetBackgroundEnabled(true);
        view->SetShopBundlePopup(*AppPurchaseController::GetVIPPack());
        view->SetActive(true);
    }
}

void VipChanceFromProgressMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    if (const auto view = MakeVipView<VIPShopBundlePopup>(notifyPopup)) {
        view->SetShopBundlePopup(*AppPurchaseController::GetVIPPack());
        // Makes both a close and a failed purchase move on to the next notice.
        view->nextToEvent = true;
        view->SetActive(true);
    }
}
