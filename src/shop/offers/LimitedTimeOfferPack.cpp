/*
 * Builds the shop's limited-time offers and runs each one through its time windows. The manager
 * makes one view per enabled offer that fits the player's level, orders them and keeps the page
 * dots. A view takes its running content from OfferWindow, shows rewards and price, counts down,
 * and calls InitData again when the window ends. A purchase either spends diamonds and grants the
 * content at once, or is handed to the store.
 */
#include "shop/offers/LimitedTimeOfferPack.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerBoosterData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/base/Text.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollSnap.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "services/clock/IndependentClock.h"
#include "shop/AppPurchaseController.h"
#include "shop/ShopScreen.h"
#include "shop/offers/OfferWindow.h"

#include <cmath>

REFLECT(LimitedTimeOfferContentSlot, FIELDS(_slotImage, _slotAmountText, unlimitedMark, _packHourText))
REFLECT(LimitedTimeOfferPack,
        FIELDS(_offerNameText, _offerDiamondCostText, _offerInAppCostText, _offerRemainingText, _coinDiamondText,
               _coinDiamondImage, _purchaseButtonDiamond, _purchaseButtonInApp, _othersFirst, _othersSecond,
               _othersContentFirst, _othersContentSecond, _contentSlot),
        OPTIONAL(_offerDiscountText, _chestShineMaterial), HANDLERS(Purchase))
REFLECT(LimitedTimeOfferShopPacksManager, FIELDS(_parent, offerTemplate, _content),
        OPTIONAL(SimpleScrollSnap, _toggle, pagination))

namespace {

constexpr float SlowRefresh = 60;
constexpr float FastRefresh = 1;
constexpr Vec2 DotSize{16, 16};
constexpr Vec2 LitDotSize{40, 16};
constexpr Color DotColor{0.62f, 0.69f, 0.85f, 0.6f};
constexpr Color LitDotColor{0.13f, 0.83f, 0.93f, 1};

} // namespace

// A plain search in which the first matching key wins; an unknown key gives a null sprite.
std::shared_ptr<Sprite> LimitedTimeOfferShopPacksManager::GetRewardSprite(const std::string& spriteKey)
{
    for (const auto& [key, sprite] : GameData::GetLimitedTimeOfferScriptsableObject()->_offerRewardIconSprites)
        if (key == spriteKey)
            return sprite;
    return nullptr;
}

// Both bounds are inclusive, and a maximum of 0 means no upper limit. A range of 5 to 0 admits
// level 5 and up, 0 to 10 admits up to level 10, and 0 to 0 admits any level.
bool LimitedTimeOfferShopPacksManager::IsWithinLevel(const LimitedTimeOfferData& offer, int level)
{
    if (offer._offerRequiredLevelMin == 0 && offer._offerRequiredLevelMax == 0)
        return true;
    return level >= offer._offerRequiredLevelMin &&
           (offer._offerRequiredLevelMax == 0 || level <= offer._offerRequiredLevelMax);
}

void LimitedTimeOfferShopPacksManager::OnWake()
{
    // The area belongs to its menu: a newer one takes over from one that a scene load left behind.
    instance = this;
}

void LimitedTimeOfferShopPacksManager::OnDestroy()
{
    // Leaves the entry alone if a newer area has already replaced this one.
    if (instance == Ref<LimitedTimeOfferShopPacksManager>(this))
        instance = nullptr;
}

void LimitedTimeOfferShopPacksManager::OnEnable()
{
    // Once the offers are loaded, later enables stop here. Without this the views and dots would
    // be made again, and LightDot would be added to the snap's event a second time.
    if (!_datas.empty())
        return;
    _datas = GameData::GetLimitedTimeOfferScriptsableObject()->OfferDatas;
    const int level = RegimeProfile::PlayerLevel();
    for (const LimitedTimeOfferData& offer : _datas) {
        if (!offer._enabled || !IsWithinLevel(offer, level))
            continue;
        if (offer._offerContent.empty()) {
            Log::Warning("the offer \"{}\" has no contents", offer._offerID);
            continue;
        }
        const Ref<LimitedTimeOfferPack> view = Instantiate(offerTemplate, _content);
        view->InitData(offer);
        // A view that InitData has hidden is still kept, so FindPack can find it; the dots and the
        // test for any visible offer look at whether it is active.
        limitedTimeOfferPacks.push_back(view);
    }
    // A second pass, because a sibling index is a place among the children and they have to exist
    // first.
    for (std::size_t i = 0; i < limitedTimeOfferPacks.size(); ++i)
        limitedTimeOfferPacks[i]->GetObject()->SetSiblingIndex(limitedTimeOfferPacks[i]->Offer()._priorityIndex);
    if (pagination && _toggle) {
        // A dot for each page the snap will show: an offer with no running content is hidden and takes none.
        for (const Ref<LimitedTimeOfferPack>& view : limitedTimeOfferPacks)
            if (view->GetObject()->IsActiveSelf())
                Instantiate(_toggle, pagination)->SetActive(true);
        // A single page needs no dots, so the row is shown from two on.
        pagination->SetActive(pagination->ChildCount() > 1);
        LightDot(SimpleScrollSnap ? SimpleScrollSnap->SelectedPanel() : 0);
    }
    if (SimpleScrollSnap)
        SimpleScrollSnap->OnPanelSelected.Add(this, &LimitedTimeOfferShopPacksManager::LightDot);
    // The whole area disappears when no view is active, whether none was made or each has hidden
    // itself.
    const bool any = std::ranges::any_of(
        limitedTimeOfferPacks, [](const Ref<LimitedTimeOfferPack>& view) { return view->GetObject()->IsActiveSelf(); });
    _parent->SetActive(any);
    _parent->SetAsFirstSibling();
}

// Goes by the dot's place among the children: the one at the panel's index becomes wide and
// bright, and the others return to the small form.
void LimitedTimeOfferShopPacksManager::LightDot(int panel)
{
    if (!pagination)
        return;
    for (int i = 0; i < pagination->ChildCount(); ++i) {
        const Ref<Object> dot = pagination->Child(i);
        const bool lit = i == panel;
        RectOf(dot)->SetSizeDelta(lit ? LitDotSize : DotSize);
        if (const auto image = dot->GetComponent<Image>())
            image->SetColor(lit ? LitDotColor : DotColor);
    }
}

void LimitedTimeOfferShopPacksManager::RemoveToggle(int index)
{
    // The dots are alike and get their look from their place, so the last one can go whichever
    // panel is removed.
    if (pagination && pagination->ChildCount() > 0)
        Destroy(pagination->Child(pagination->ChildCount() - 1));
    if (SimpleScrollSnap)
        SimpleScrollSnap->Remove(index);
}

Ref<LimitedTimeOfferPack> LimitedTimeOfferShopPacksManager::FindPack(const std::string& offerId) const
{
    for (const Ref<LimitedTimeOfferPack>& view : limitedTimeOfferPacks)
        if (view && view->Offer()._offerID == offerId)
            return view;
    return nullptr;
}

std::string LimitedTimeOfferPack::CheckRewardDuration(int minutes)
{
    return OfferWindow::DurationText(minutes);
}

// Runs at creation and again each time a window ends, so it must replace whatever an earlier run
// left. It picks the current window's content, rebuilds the slots, sets name, price and discount,
// and starts the countdown. A disabled offer, or one without a payable content, hides itself
// instead.
void LimitedTimeOfferPack::InitData(const LimitedTimeOfferData& offerData)
{
    _offerData = offerData;
    hasOffer = true;
    if (!offerData._enabled) {
        GetObject()->SetActive(false);
        return;
    }
    const auto window = OfferWindow::Current(offerData, IndependentClock::Now());
    // A content that cannot be paid out whole is not offered.
    if (!window || !OfferWindow::IsPayable(*window->content)) {
        if (window)
            Log::Warning("the offer \"{}\" has a reward without an amount", offerData._offerID);
        // Stops the countdown as well; otherwise OnFrame could go on working with a finish time
        // that no longer applies.
        _timerActive = false;
        GetObject()->SetActive(false);
        return;
    }
    currentContent = *window->content;
    dateTimeFinish = window->finish;
    _timerActive = true;

    // The slots of the previous window go first, or the new content would be added behind them and
    // the count that AddSlot relies on would be too high.
    for (const Ref<LimitedTimeOfferContentSlot>& slot : _otherPacks)
        if (slot)
            Destroy(slot->GetObject());
    _otherPacks.clear();
    _othersSecond->SetActive(false);
    for (const OfferRewardData& reward : currentContent._rewardData) {
        // Coins have a fixed picture and text of their own in the view; each other kind of reward
        // gets a slot.
        if (reward._rewardType == OfferRewardData::RewardType::Coin) {
            _coinDiamondImage->SetSprite(LimitedTimeOfferShopPacksManager::GetRewardSprite(reward._rewardSpriteID));
            _coinDiamondText->SetText(reward._rewardAmount);
        } else {
            AddSlot(reward);
        }
    }

    const bool inApp = offerData._purchaseType == LimitedTimeOfferPurchaseType::InAppPurchase;
    _purchaseButtonInApp->SetActive(inApp);
    _purchaseButtonDiamond->SetActive(!inApp);
    // The store's price is looked up by the offer's id, while the diamond price belongs to the
    // content and so can change with the window.
    if (inApp)
        _offerInAppCostText->SetText(AppPurchaseController::GetPriceOfProduct(offerData._offerID));
    else
        _offerDiamondCostText->SetText(fmt::format("{}", currentContent._offerPrice));
    // The untranslated name stands in until the translation is delivered to the callback.
    _offerNameText->SetText(offerData._offerName);
    LocalizationController::GetTranslateText("GeneralTables", offerData._offerName,
                                             [this](const std::string& text) { _offerNameText->SetText(text); });
    if (_offerDiscountText) {
        _offerDiscountText->GetObject()->Parent()->SetActive(!offerData._discountRate.empty());
        // The rate is copied into the callback, which may run after the offerData reference has
        // ended. A text of "Discount" and a rate of "30" show as "Discount %30".
        if (!offerData._discountRate.empty())
            LocalizationController::GetTranslateText("GeneralTables", "DiscountText",
                                                     [this, rate = offerData._discountRate](const std::string& text) {
                                                         _offerDiscountText->SetText(text + " %" + rate);
                                                     });
    }
    ShowRemaining();
    GetObject()->SetActive(true);
}

// Shows a reward either as an amount or as a running time. An amount of 2 reads "x2", but diamonds
// show the bare number. With no amount, a booster the player has collected shows its time and one
// not yet collected shows a fixed number of uses; other kinds show the time.
void LimitedTimeOfferContentSlot::Show(const OfferRewardData& reward, const std::shared_ptr<Material>& chestShine)
{
    using enum OfferRewardData::RewardType;
    _slotImage->SetSprite(LimitedTimeOfferShopPacksManager::GetRewardSprite(reward._rewardSpriteID));
    if (reward._rewardType == Chest && chestShine)
        _slotImage->SetMaterial(chestShine);
    // Text that is no number counts as 0 and is treated like a reward without an amount.
    const int amount = Text::ParseInt(reward._rewardAmount).value_or(0);
    bool unlimited = false;
    if (amount != 0) {
        _slotAmountText->SetText(reward._rewardType == Diamond ? reward._rewardAmount : "x" + reward._rewardAmount);
    } else if (reward._rewardType == ConsumableBooster) {
        const auto booster = PlayerProfile::GetPlayerAbilityData(reward._rewardId);
        unlimited = booster && booster->isCollected();
        if (!unlimited)
            _slotAmountText->SetText("x" + std::to_string(LimitedTimeOfferPack::UsesInPlaceOfTime));
    } else {
        unlimited = true;
    }
    unlimitedMark->SetActive(unlimited);
    // The parent is switched, so whatever surrounds the hours goes with them.
    _packHourText->GetObject()->Parent()->SetActive(unlimited);
    _slotAmountText->GetObject()->SetActive(!unlimited);
    if (unlimited)
        _packHourText->SetText(LimitedTimeOfferPack::CheckRewardDuration(reward._rewardDuration));
}

void LimitedTimeOfferPack::AddSlot(const OfferRewardData& reward)
{
    // Tested before the new slot is added: the first row takes MaxContentCountInSlot slots, and
    // the next one opens the second row.
    const bool first = int(_otherPacks.size()) < MaxContentCountInSlot;
    if (!first)
        _othersSecond->SetActive(true);
    const Ref<LimitedTimeOfferContentSlot> slot =
        Instantiate(_contentSlot, first ? _othersContentFirst : _othersContentSecond);
    slot->Show(reward, _chestShineMaterial);
    _otherPacks.push_back(slot);
    slot->SetActive(true);
}

// Besides the text, this sets the wait until the next refresh. With 90 minutes left that is 60
// seconds; with 59 minutes left it is 1 second, so the seconds are seen to run and the end is
// noticed soon after it comes. A finish already past is shown as zero time.
void LimitedTimeOfferPack::ShowRemaining()
{
    const TimeSpan left = dateTimeFinish - IndependentClock::Now();
    _offerRemainingText->SetText(OfferWindow::CountdownText(left.Ticks() < 0 ? TimeSpan{} : left));
    timeCounter = left.Days() < 1 && left.TotalHours() < 1 ? FastRefresh : SlowRefresh;
}

void LimitedTimeOfferPack::OnEnable()
{
    // Brings the text up to date at once when the view is shown again, without waiting for the
    // counter. Before InitData has found a window there is no finish time to show.
    if (hasOffer && _timerActive)
        ShowRemaining();
}

void LimitedTimeOfferPack::OnFrame()
{
    if (!_timerActive)
        return;
    timeCounter -= Time::Delta();
    if (timeCounter > 0)
        return;
    // The end is looked for only when the counter runs out. InitData then moves on to the next
    // window or hides the view.
    if (IndependentClock::Now() >= dateTimeFinish)
        InitData(_offerData);
    else
        ShowRemaining();
}

void LimitedTimeOfferPack::Purchase()
{
    if (_offerData._purchaseType == LimitedTimeOfferPurchaseType::InAppPurchase)
        PurchaseWithInApp();
    else
        PurchaseWithDiamond();
}

void LimitedTimeOfferPack::PurchaseWithDiamond()
{
    // A balance equal to the price is enough: 200 diamonds buy an offer of 200 and leave 0. The
    // diamonds are taken before the content is granted; with too few, nothing changes and the shop
    // is asked to show its diamond popup.
    if (currentContent._offerPrice <= float(PlayerProfile::Diamond())) {
        PlayerProfile::SetDiamond(PlayerProfile::Diamond() - int(currentContent._offerPrice));
        GivePurchasedPack();
        return;
    }
    if (const Ref<MenuController> menu = MenuController::Existing())
        if (const Ref<ShopScreen> shop = menu->FindScreen<ShopScreen>())
            shop->SetNeedDiamondPop();
}

// Only places the order: unlike the diamond way, nothing is granted in this method. An offer whose
// id matches no pack is not sent to the store.
void LimitedTimeOfferPack::PurchaseWithInApp()
{
    if (!AppPurchaseController::FindPack(_offerData._offerID)) {
        Log::Warning("Pack Not Fount");
        return;
    }
    AppPurchaseController::BuyProduct(_offerData._offerID);
}

// The name must match the enum's spelling exactly. A match is also stored in chestType, and a name
// that matches nothing returns what that member holds.
ChestType LimitedTimeOfferPack::GetChestType(const std::string& chestName)
{
    using enum ChestType;
    for (const ChestType kind : {Bronze, Silver, Gold, Platinum})
        if (EnumName(kind) == chestName)
            return chestType = kind;
    return chestType;
}

void LimitedTimeOfferPack::GivePurchasedPack()
{
    // Grants the content this view currently holds, the same one its price came from, and lends
    // GetChestType to turn chest names into kinds.
    AppPurchaseController::GiveOfferRewards(currentContent._rewardData,
                                            [this](const std::string& name) { return GetChestType(name); });
}
