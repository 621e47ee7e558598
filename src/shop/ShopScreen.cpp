/*
 * Builds the shop's list of packs and switches it between a short view with a "more" button and a
 * full one with its sections. InitShopScreen waits for the packs, then BuildViews creates the
 * views over many frames and files them by pack id in maps, which later calls use to mark, move or
 * click them. Open stores a target section before the screen is shown; OnEnable, or the end of the
 * build if that comes later, hands it to GoToTarget, which expands the list and starts ScrollTo.
 * OnDisable clears the target and restores the short view.
 */
#include "shop/ShopScreen.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/LogHelper.h"
#include "data/GameData.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/frame/TopHeader.h"
#include "menu/widgets/RequestLoadingUI.h"
#include "shop/AppPurchaseController.h"
#include "shop/navigation/ShopNavigation.h"
#include "shop/popups/ShopPackPopup.h"
#include "shop/views/CarShopPackView.h"
#include "shop/views/ShopPack.h"
#include "shop/views/ShopPackParts.h"

#include <algorithm>

REFLECT(ShopScreen,
        FIELDS(contentParent, shopScroll, bundleParent, coinParent, diamondParent, instatnBoosterParent,
               specialOfferParent, lootDiamandPacksParent, packParent, countableBoostersParent,
               countableBoosterInstantiateParent, newCarPackParent, newCarPackInstantiateParent, cardsParent,
               cardInstantiateParent, diamondParentTargetPoint, coinParentTargetPoint, bundleParentTargetPoint,
               countableBoosterPoint, lootDiamandPacksParentTargetPoint, instatnBoosterParentTargetPoint,
               specialOfferParentTargetPoint, cardsParentTargetPoint, newCarPackParentTargetPoint, moreOfferButton,
               noMoreAdBar, noMoreAdParent, emptyShowWarning, closeButton, shopPackPopup, carPackObserver,
               _shopNavigation, bundlPackPrefab, diamondPack, coinPack, instantPack, perfectLaunchPack, noAdPackPrefab,
               lootPackWithdiamond, countableBoosterPack, cardsPackPrefab, carPack),
        OPTIONAL(mainBG, topTitle, targetScreen, fitFrame),
        HANDLERS(OnPressedMoreButton, OnPressedExitButton, ScrollByPage))

namespace {

constexpr float FirstPassGap = 0.02f;
constexpr float ViewGap = 0.1f;
constexpr Vec2 SpecialViewSize{600, 120};
constexpr Vec2 ShortBackdrop{1600, 1250};
constexpr Vec3 ShortTitlePosition{0, 490, 0};

/// The section's block in the list: the container that holds it with its header.
Ref<Object> BlockOf(const Ref<Object>& section)
{
    // A null section gives a null block, which ShowSections skips and TabStarts answers with an
    // empty list.
    return section ? section->Parent() : Ref<Object>();
}

void Rebuild(const Ref<Object>& content)
{
    if (const auto layout = content->GetComponent<LayoutGroup>())
        LayoutGroup::Rebuild(content);
}

} // namespace

bool ShopScreen::Open(Section section)
{
    // The section is stored before the screen opens because OnEnable reads it. It stays stored
    // when no shop is found and the call returns false, and None leaves an earlier target
    // standing.
    if (section != Section::None)
        ShopTargetSection = section;
    const Ref<MenuController> menu = MenuController::Existing();
    const Ref<ShopScreen> shop = menu ? menu->FindScreen<ShopScreen>() : nullptr;
    if (!shop)
        return false;
    menu->OpenScreen(shop);
    return true;
}

void ShopScreen::OnWake()
{
    if (Display::HeightOverWidth() < ShortRatio) {
        if (mainBG)
            RectOf(mainBG)->SetSizeDelta(ShortBackdrop);
        if (topTitle)
            topTitle->SetLocalPosition(ShortTitlePosition);
    }
}

bool ShopScreen::IsExpanded() const
{
    // The button's own state is the record of the view: it is hidden while the list is expanded.
    // Code that shows or hides it therefore also changes what TabStarts returns.
    return !moreOfferButton->IsActiveSelf();
}

Routine ShopScreen::InitShopScreen()
{
    if (shopViewInitiliazed || building)
        co_return;
    // BuildViews copies the packs once at its start, so it must not run before they have arrived.
    co_await Until([] { return AppPurchaseController::packInitiliazed; });
    co_await BuildViews();
}

Routine ShopScreen::BuildViews()
{
    std::vector<Pack> packs;
    // The packs are copied so that the sorting and erasing below leave ShopPacks as it is.
    for (const Pack& pack : AppPurchaseController::ShopPacks)
        if (pack.productType != ProductType::Subscription && !pack.isLimitedTimeOffer)
            packs.push_back(pack);
    // Stable sorts run from the least to the most important key: booster count decides first, then
    // coins, then diamonds. A pack of 500 diamonds and no coins thus comes before one of 100
    // coins, and two coinless packs are ordered by their diamonds.
    std::ranges::stable_sort(packs, {}, &Pack::diamondAmount);
    std::ranges::stable_sort(packs, {}, &Pack::coinAmount);
    std::ranges::stable_sort(packs, {}, &Pack::instantBoosterCount);
    std::vector<Pack> carPacks;
    std::ranges::copy_if(packs, std::back_inserter(carPacks),
                         [](const Pack& pack) { return !pack.shopcarPacks.empty(); });
    std::erase_if(packs, [](const Pack& pack) { return !pack.shopcarPacks.empty(); });

    for (const Pack& pack : packs) {
        // The first matching case wins, so the order matters: a pack with a known car and 500
        // diamonds becomes a bundle, not a diamond pack. Packs with countable boosters get no view
        // here, since that shelf is filled from a local list further down, and a pack that fits no
        // case gets none either.
        if (!pack.countableBoosters.empty()) {
        } else if (pack.ProductItemType == ProductItemType::NoAd) {
            InstantiateNoAdPack(pack);
        } else if (GameData::FindCar(pack.carId) || !pack.chests.empty()) {
            const Ref<ShopPack> view = Instantiate(bundlPackPrefab, bundleParent);
            view->SetPack(pack, false);
            shopPackDictionary[pack.packid] = view;
            view->SetActive(true);
            const Ref<ObserveFullCardCount> observer = view->GetObject()->AddComponent<ObserveFullCardCount>();
            observer->carCardId = pack.carId;
            observer->Check();
        } else if (pack.diamondAmount > 0) {
            InstantiateShopPack(pack, diamondParent, diamondPack);
        } else if (pack.coinAmount > 0) {
            InstantiateShopPack(pack, coinParent, coinPack);
        }
        co_await Seconds(FirstPassGap);
    }

    // The smallest discount comes first, and equal discounts keep the order of the sorts above.
    std::ranges::stable_sort(carPacks, {}, &Pack::discountAmount);
    for (const Pack& pack : carPacks) {
        const Ref<ShopPack> view = Instantiate(carPack, newCarPackInstantiateParent);
        const Ref<CarShopPackView> car = view->GetComponent<CarShopPackView>();
        car->OnPressesBuy.Add(this, &ShopScreen::HandlePressedCarPackBuy);
        car->Set(pack);
        view->SetActive(true);
        keyValuePairs[pack.packid] = view;
        co_await Seconds(ViewGap);
    }
    // The check runs once the car views are all in the map, and only then is carPackInit set.
    // Until that point OnEnable skips its own check, so the observer is not given a half-filled
    // set.
    CheckShopCars();
    carPackInit = true;

    std::vector<Pack> countables = AppPurchaseController::LocalCountableBoostersDatas;
    std::ranges::stable_sort(countables, {}, &Pack::diamondPrice);
    for (const Pack& pack : countables) {
        const Ref<ShopPack> view = Instantiate(countableBoosterPack, countableBoosterInstantiateParent);
        view->SetActive(true);
        shopPackDictionary[pack.packid] = view;
        const Ref<CountableBoosterShopPack> countable = view->GetComponent<CountableBoosterShopPack>();
        countable->SetCountableBoosterShopPack(pack);
        countable->HandlPressedBuy.Add(this, &ShopScreen::HandlePressedCountableBoosterBuy);
        co_await Seconds(ViewGap);
    }

    for (const Pack& pack : AppPurchaseController::LocalCardPacksDatas) {
        const Ref<ShopPack> view = Instantiate(cardsPackPrefab, cardInstantiateParent);
        const Ref<ShopCardPack> cards = view->GetComponent<ShopCardPack>();
        cards->SetShopPack(pack.localCarDatas);
        cards->PressedBuy.Add(this, &ShopScreen::OnPressedCardPackBuy);
        // Card packs share this map with the car packs; CheckShopCars tells them apart by looking
        // for shopcarPacks in the catalog.
        keyValuePairs[pack.localCarDatas.packId] = view;
        view->SetActive(true);
        co_await Seconds(ViewGap);
    }

    for (const Pack& pack : AppPurchaseController::LocalShopDatas) {
        const Ref<ShopPack> view = Instantiate(lootPackWithdiamond, lootDiamandPacksParent);
        view->SetPack(pack, true);
        view->SetActive(true);
        if (const auto look = view->GetComponentInChildren<ShopPackIconBgSetup>(Hidden::Include)) {
            // A coin price takes precedence over a diamond price, and a pack with neither keeps
            // the look of its prefab.
            if (pack.coinPrice > 0)
                look->SetState(false);
            else if (pack.diamondPrice > 0)
                look->SetState(true);
        }
        lootWithDiamond[pack.packid] = view;
        co_await Seconds(ViewGap);
    }

    for (const Pack& pack : AppPurchaseController::LocalInstantBoosterDatas) {
        InstantiateShopPack(pack, instatnBoosterParent, instantPack);
        co_await Seconds(ViewGap);
    }
    for (const Pack& pack : AppPurchaseController::LocalPerfectLaunchBoosterDatas)
        InstantiateShopPack(pack, instatnBoosterParent, perfectLaunchPack);

    // The special offers are picked out of shopPackDictionary, so this has to follow the passes
    // that fill it. The flag comes after it, because OnEnable and OpenStarterPack take the flag to
    // mean that the views are complete and in place.
    SpecialOfferSection();
    shopViewInitiliazed = true;
    // The warning is for a shop that never came; once it has, the warning goes.
    emptyShowWarning->SetActive(false);
    // If the screen was opened during the build, OnEnable skipped the marking and the jump, so
    // both are made up for here. A closed screen leaves them to its next OnEnable.
    if (GetObject()->IsActiveInHierarchy()) {
        MarkBoughtPacks();
        if (ShopTargetSection != Section::None)
            GoToTarget();
    }
}

Ref<ShopPack> ShopScreen::InstantiateShopPack(const Pack& pack, const Ref<Object>& parent,
                                              const Prefab<ShopPack>& prefab)
{
    const Ref<ShopPack> view = Instantiate(prefab, parent);
    view->SetPack(pack, false);
    shopPackDictionary[pack.packid] = view;
    view->SetActive(true);
    // Views made here are all listed, diamond packs with an amount of 0 among them, for
    // OnPressedMoreButton to rank by coins.
    coinPacks.emplace_back(view, pack.coinAmount);
    return view;
}

void ShopScreen::InstantiateNoAdPack(const Pack& pack)
{
    const Ref<ShopPack> view = Instantiate(noAdPackPrefab, specialOfferParent);
    const Ref<NoAdShopPack> noAd = view->GetComponent<NoAdShopPack>();
    noAd->SetNoAdPack(pack);
    noAd->SignAsBuyed(PlayerProfile::NOADS());
    shopPackDictionary[pack.packid] = view;
    view->SetActive(true);
    noAdPackTransform = view;
}

void ShopScreen::SpecialOfferSection()
{
    const auto find = [this](const char* id) {
        const auto found = shopPackDictionary.find(id);
        return found == shopPackDictionary.end() ? Ref<ShopPack>() : found->second;
    };
    // Views are moved, not made again, so their entries in shopPackDictionary stay valid. An id
    // without a view gives a null Ref and its step is passed over.
    if (const Ref<ShopPack> special = find(SpecialBundleId)) {
        special->GetObject()->SetParent(bundleParent, false);
        special->GetObject()->SetAsFirstSibling();
    }
    if (const Ref<ShopPack> starter = find(StarterPackId)) {
        starter->GetObject()->SetParent(specialOfferParent, false);
        starter->GetObject()->SetSiblingIndex(1);
    } else {
        Log::Warning("No Starter Pack");
    }
    if (const Ref<ShopPack> coins = find(SpecialCoinPackId)) {
        coins->GetObject()->SetParent(specialOfferParent, false);
        coins->GetObject()->SetAsLastSibling();
        specialCoinTransform = coins;
    } else {
        LogHelper::LogDebug("No Special Coin Pack");
    }
    if (const Ref<ShopPack> noAd = find(NoAdPackId)) {
        noAd->GetObject()->SetParent(specialOfferParent, false);
        // Placed last after the coin pack was, so it ends up behind it.
        noAd->GetObject()->SetAsLastSibling();
    } else {
        Log::Warning("No Coin Pack Special");
    }
    moreOfferButton->SetAsLastSibling();
}

void ShopScreen::ShowSections(bool shown)
{
    for (const Ref<Object>& section :
         {newCarPackParent, bundleParent, packParent, coinParent, diamondParent, instatnBoosterParent})
        if (const Ref<Object> block = BlockOf(section))
            block->SetActive(shown);
    countableBoostersParent->SetActive(shown);
}

void ShopScreen::SetDefaultView()
{
    moreOfferButton->SetActive(true);
    ShowSections(false);
    if (_shopNavigation)
        _shopNavigation->SetDefault();
    // The bar goes back to its first tab, and the list with it, so the shop opens at its top.
    shopScroll->SetNormalizedPosition({0, 1});
    // This undoes the moves of OnPressedMoreButton, which put these two views under other parents.
    // Both get their parent and size back, and the no-ad view is then set last, as
    // SpecialOfferSection left it.
    for (const Ref<ShopPack>& view : {noAdPackTransform, specialCoinTransform})
        if (view) {
            view->GetObject()->SetParent(specialOfferParent, false);
            RectOf(view->GetObject())->SetSizeDelta(SpecialViewSize);
        }
    if (noAdPackTransform)
        noAdPackTransform->GetObject()->SetAsLastSibling();
}

void ShopScreen::OnPressedMoreButton()
{
    noMoreAdBar->SetActive(false);
    moreOfferButton->SetActive(false);
    if (noAdPackTransform)
        noAdPackTransform->GetObject()->SetParent(noMoreAdParent, false);
    if (specialCoinTransform) {
        specialCoinTransform->GetObject()->SetParent(diamondParent, false);
        specialCoinTransform->GetObject()->SetAsFirstSibling();
        // Sorting a copy keeps coinPacks in build order, so packs with equal amounts are ranked
        // the same way each time the list is expanded.
        auto ranked = coinPacks;
        std::ranges::stable_sort(ranked, {}, &std::pair<Ref<ShopPack>, int>::second);
        for (std::size_t rank = 0; rank < ranked.size(); ++rank)
            if (ranked[rank].first)
                ranked[rank].first->GetObject()->SetSiblingIndex(int(rank));
    }
    ShowSections(true);
    // The sections have just been switched on and views moved, so the layout is rebuilt at once
    // rather than left with its old positions.
    Rebuild(contentParent);
}

Ref<Object> ShopScreen::TargetOf(Section section)
{
    using enum Section;
    // Besides returning the object, this sets snap, the distance by which ScrollTo stops short of
    // it. Cases that leave snap alone rely on GoToTarget having set it to 0 first.
    switch (section) {
    case DiamondSection: snap = 2; return diamondParentTargetPoint;
    case CoinSection: snap = 1.5f; return coinParentTargetPoint;
    case BundleSection: snap = 8; return bundleParentTargetPoint;
    case CountableBoosterSection: return countableBoosterPoint;
    case LootsSection: return lootDiamandPacksParentTargetPoint;
    case BoosterSection: snap = 2; return instatnBoosterParentTargetPoint;
    case SpecialSection: return specialOfferParentTargetPoint;
    case TargetCarSection: return cardsParentTargetPoint;
    case CarPackSection: {
        // A jump to one car needs a pack that holds it and a view of that pack that is built and
        // active. If any of these is missing, the jump goes to the top of the car pack section
        // instead. When several packs hold the car, the first in ShopPacks is taken.
        if (targetScrollCarId.empty())
            return newCarPackParentTargetPoint;
        const std::string carId = targetScrollCarId;
        const auto pack = std::ranges::find_if(AppPurchaseController::ShopPacks, [&](const Pack& candidate) {
            return std::ranges::any_of(candidate.shopcarPacks, [&](const auto& pair) { return pair.key == carId; });
        });
        if (pack == AppPurchaseController::ShopPacks.end())
            return newCarPackParentTargetPoint;
        const auto view = keyValuePairs.find(pack->packid);
        if (view == keyValuePairs.end() || !view->second || !view->second->GetObject()->IsActiveInHierarchy())
            return newCarPackParentTargetPoint;
        snap = 10;
        return view->second->GetObject();
    }
    case None: return nullptr;
    }
    return nullptr;
}

void ShopScreen::GoToTarget()
{
    snap = 0;
    const Ref<Object> target = TargetOf(ShopTargetSection);
    // The car id serves one jump only and is cleared even when there is no target, so a later
    // visit does not scroll to an old car.
    targetScrollCarId.clear();
    if (!target)
        return;
    // The list must be expanded before the jump, since a target in a hidden section has no place
    // to scroll to.
    OnPressedMoreButton();
    if (_shopNavigation)
        _shopNavigation->OnValueChangedShopScreenScroll(_shopNavigation->scrollValue);
    // ScrollTo gives up after its first frame if this flag is off, so it is set before the routine
    // starts. The previous jump is stopped so that two routines do not write the scroll position
    // in turn.
    _scrollAnimActive = true;
    scrollJump.Stop();
    scrollJump = StartRoutine(ScrollTo(target));
}

float ShopScreen::OffsetOf(const Ref<Object>& object) const
{
    const Ref<RectLayout> rect = RectOf(object);
    const Vec3 centre = contentParent->InverseTransformPoint(rect->WorldCenter());
    // The result is the distance from the content's top edge down to the object's top edge. With
    // the content's top at 0, a centre at -300 and a height of 200, it is 0 - (-300 + 100) = 200.
    return RectOf(contentParent)->LocalRect().max.y - (centre.y + rect->Size().y / 2);
}

std::vector<float> ShopScreen::TabStarts() const
{
    // A section heads the view once its header has come within a header's height of the top, so that a jump that
    // stops a few units short of it still lights its tab; a last section too short to reach the top lights its tab
    // at the end of the list.
    constexpr float Lead = 96;
    if (!IsExpanded())
        return {};
    const float viewport = RectOf(contentParent->Parent())->Size().y;
    const float range = RectOf(contentParent)->Size().y - viewport;
    if (range <= 0)
        return {};
    std::vector<float> starts;
    for (const Ref<Object>& section : {packParent, diamondParent, newCarPackParent}) {
        const Ref<Object> block = BlockOf(section);
        // Starts are matched to tabs by position in the list, so one missing block gives an empty
        // list rather than a shifted one.
        if (!block)
            return {};
        // The scroll position is 1 at the top and 0 at the end. For a block 1096 units down and a
        // range of 2000, the start is 1 - (1096 - 96) / 2000 = 0.5; a block less than 96 units
        // down is clamped to 1.
        starts.push_back(std::clamp(1 - (OffsetOf(block) - Lead) / range, 0.0f, 1.0f));
    }
    return starts;
}

Routine ShopScreen::ScrollTo(Ref<Object> target)
{
    // The target is taken by value so that the routine holds its own Ref across the waits, after
    // GoToTarget has returned. The flag is read again after the frame because a page step or
    // closing the screen may have cancelled the jump.
    co_await NextFrame();
    if (!target || !_scrollAnimActive)
        co_return;
    LayoutGroup::Rebuild(contentParent);
    const float viewport = RectOf(contentParent->Parent())->Size().y;
    const float range = RectOf(contentParent)->Size().y - viewport;
    // Content no taller than the viewport cannot scroll, and a range of 0 would be a division by
    // zero below.
    if (range <= 0) {
        _scrollAnimActive = false;
        co_return;
    }
    const float top = OffsetOf(target);
    const float from = shopScroll->NormalizedPosition().y;
    // With a range of 2000, a top of 500 and a snap of 8, the position is 1 - 492 / 2000 = 0.754.
    // A target 2500 units down would give a negative position and is clamped to 0, the end of the
    // list.
    const float to = std::clamp(1 - (top - snap) / range, 0.0f, 1.0f);
    for (float elapsed = 0; elapsed < ScrollSeconds && _scrollAnimActive;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // Time is capped at the full duration, so a long last frame still lands on the target and
        // does not overshoot it.
        const float share = Eased(Ease::OutCubic, std::min(elapsed / ScrollSeconds, 1.0f));
        shopScroll->SetNormalizedPosition({0, from + (to - from) * share});
    }
    _scrollAnimActive = false;
}

void ShopScreen::ScrollByPage(int direction)
{
    constexpr float PageShare = 0.8f;
    // A running jump is cancelled first, or it would overwrite the new position on its next frame.
    DisableScrollMove();
    const float viewport = RectOf(contentParent->Parent())->Size().y;
    const float range = RectOf(contentParent)->Size().y - viewport;
    if (range <= 0)
        return;
    // A page is 0.8 of the viewport, so some of the old view stays in sight. With a viewport of
    // 1000 and a range of 2000, direction 1 lowers the position by 0.4, from 1 to 0.6, and -1
    // raises it again.
    const float y = shopScroll->NormalizedPosition().y - float(direction) * PageShare * viewport / range;
    shopScroll->SetNormalizedPosition({0, std::clamp(y, 0.0f, 1.0f)});
}

void ShopScreen::DisableScrollMove()
{
    _scrollAnimActive = false;
}

void ShopScreen::MarkBoughtPacks()
{
    for (const auto& [id, bought] : AppPurchaseController::buyedNonConsumables) {
        const Pack* pack = AppPurchaseController::FindPack(id);
        const auto view = shopPackDictionary.find(id);
        // An id can be recorded as bought without having a catalog pack or a view here, so each is
        // checked before use.
        if (bought && pack && pack->productType == ProductType::NonConsumable && view != shopPackDictionary.end() &&
            view->second)
            view->second->ShowPurchased(true);
    }
}

void ShopScreen::UpdateShopPacks(const Pack& pack)
{
    if (pack.packid.empty())
        return;
    if (pack.ProductItemType == ProductItemType::NoAd) {
        // The no-ad view shows the profile's NOADS state rather than the fact of this purchase, so
        // the profile has to be updated before this call.
        if (noAdPackTransform)
            noAdPackTransform->GetComponent<NoAdShopPack>()->SignAsBuyed(PlayerProfile::NOADS());
        return;
    }
    const Pack* catalog = AppPurchaseController::FindPack(pack.packid);
    // Only packs whose catalog entry names a known car are marked as purchased; others, such as
    // plain coin packs, stay as they are.
    if (!catalog || !GameData::FindCar(catalog->carId))
        return;
    const auto view = shopPackDictionary.find(pack.packid);
    if (view != shopPackDictionary.end() && view->second)
        view->second->ShowPurchased(true);
}

void ShopScreen::CheckShopCars()
{
    std::map<std::string, Ref<ShopPack>> carViews;
    for (const auto& [id, view] : keyValuePairs) {
        const Pack* pack = AppPurchaseController::FindPack(id);
        if (pack && !pack->shopcarPacks.empty())
            carViews[id] = view;
    }
    carPackObserver->Check(carViews);
}

void ShopScreen::ClickStarterPack()
{
    StartRoutine(OpenStarterPack());
}

Routine ShopScreen::OpenStarterPack()
{
    RequestLoadingUI::EventStarted();
    // This waits for the build but does not start it; the loading display stays up until
    // shopViewInitiliazed is set. Clicking the pack's own button then takes the same path as a
    // player's tap.
    co_await Until([this] { return shopViewInitiliazed; });
    RequestLoadingUI::CompleteEvent();
    const auto starter = shopPackDictionary.find(StarterPackId);
    if (starter != shopPackDictionary.end() && starter->second && starter->second->shopButton)
        starter->second->shopButton->Click();
}

void ShopScreen::OnPressedExitButton()
{
    const Ref<MenuController> menu = MenuController::Instance();
    // A set targetScreen replaces the usual way back to the play screen, and the header's settings
    // button is then left alone.
    if (targetScreen) {
        menu->OpenScreen(targetScreen);
        return;
    }
    if (const Ref<PlayScreen> play = menu->FindScreen<PlayScreen>())
        menu->OpenScreen(play);
    if (menu->topHeader && menu->topHeader->settingsButton)
        menu->topHeader->settingsButton->GetObject()->SetActive(true);
}

void ShopScreen::CheckEmptyShopState()
{
    if (!shopViewInitiliazed)
        emptyShowWarning->SetActive(true);
}

void ShopScreen::FitFrame()
{
    if (!fitFrame)
        return;
    const Ref<RectLayout> rect = RectOf(fitFrame);
    const Vec2 room = RectOf(GetObject())->Size();
    const float scale = std::min(1.f, room.x / LayoutWidth);
    // Held by its top edge, it is made as much larger as it is shown smaller, so that it still fills the tab.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 1});
    // If LayoutWidth were 1000 and the room 500 by 800, scale would be 0.5 and the offsets -250,
    // -800, 250 and 0. The frame would then measure 1000 by 1600 and be drawn at 500 by 800. A
    // room wider than LayoutWidth keeps scale 1 and zero offsets.
    rect->SetOffsets({-(room.x / scale - room.x) / 2, -(room.y / scale - room.y)}, {(room.x / scale - room.x) / 2, 0});
    fitFrame->SetLocalScale(Vec3{scale, scale, 1});
}

void ShopScreen::OnEnable()
{
    FitFrame();
    if (shopViewInitiliazed)
        GoToTarget();
    if (const Ref<MenuController> menu = MenuController::Existing()) {
        menu->HideSettingsPopup();
        if (menu->settingsButton)
            menu->settingsButton->GetObject()->SetActive(false);
    }
    if (shopViewInitiliazed)
        MarkBoughtPacks();
    // The delay gives the build time to finish; CheckEmptyShopState looks at the flag again when
    // it runs, and BuildViews takes down a warning that was already shown.
    CallAfter(EmptyWarningDelay, [this] { CheckEmptyShopState(); });
    if (carPackInit)
        CheckShopCars();
    noMoreAdBar->SetActive(!PlayerProfile::NOADS());
}

void ShopScreen::OnDisable()
{
    // The target is dropped on closing, so an ordinary opening afterwards starts at the top.
    // Clearing the flag also ends a jump still under way before SetDefaultView resets the scroll
    // position.
    ShopTargetSection = Section::None;
    snap = 0;
    _scrollAnimActive = false;
    SetDefaultView();
    targetCarIdFromShopScreen.clear();
    // While the application is quitting, the menu is not looked up or changed.
    if (isApplicationQuitting)
        return;
    if (const Ref<MenuController> menu = MenuController::Existing(); menu && menu->settingsButton)
        menu->settingsButton->GetObject()->SetActive(true);
}
