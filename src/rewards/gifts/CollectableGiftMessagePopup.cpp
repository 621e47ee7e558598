/*
 * Turns one gift message into a popup with tiles for a single kind of reward. ImplementMessage
 * creates the popup, gives it the event and activates it; OnEnable then builds the tiles through
 * Set and Build, and OnDisable destroys them. The event has to be in place before activation,
 * because Set does nothing without one. Every way out goes through Close, which either ends the
 * run of messages or hands the popup to the controller above it.
 */
#include "rewards/gifts/CollectableGiftMessagePopup.h"

#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/boosters/BoosterTimers.h"
#include "data/chests/LootData.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "garage/league/GarageBadges.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/NotifyPopupController.h"
#include "online/analytics/AnalyticController.h"
#include "rewards/cards/LootBoosterView.h"
#include "rewards/cards/LootCarView.h"
#include "rewards/cards/LootCoinView.h"
#include "rewards/cards/LootCountableBoosterView.h"
#include "rewards/chests/LootProfile.h"
#include "services/clock/IndependentClock.h"

REFLECT(CollectableGiftMessagePopup,
        FIELDS(instantBoosterView, perfectLaunchBoosterView, LootCoinView, LootDiamondView, LootBoosterView,
               LootCarView, LootCountableBoosterView, layoutParent, rewardType),
        OPTIONAL(dontUsPointerClick), HANDLERS(OnPressedClaimButton))

namespace {

/// "∞" and the time left of an unlimited use that ends then; "∞" alone for one that does not parse or has passed.
std::string Unlimited(const std::string& endTime)
{
    std::string text = "\u221E";
    if (const auto end = DateTime::TryParse(endTime)) {
        // The cast below drops the fraction, so 59.9 seconds left are passed on as 59.
        const double left = (*end - IndependentClock::Now()).TotalSeconds();
        if (left > 0)
            text += " " + GarageTimeSpanText((long long)left);
    }
    return text;
}

} // namespace

// One tile, or none, keeps full size; two or three take 0.65, and four or more take 0.7 with
// tighter spacing.
CollectableGiftMessagePopup::CountableLayout CollectableGiftMessagePopup::CountableLayoutFor(size_t count)
{
    if (count > 3)
        return {0.7f, {-20, 0}};
    if (count >= 2)
        return {0.65f, {-15, 0}};
    return {1, {-15, 0}};
}

void CollectableGiftMessagePopup::SetCollectGiftMessageEvent(std::shared_ptr<CollectableGiftMessageEvent> event)
{
    collectableGiftMessageEvent = std::move(event);
}

void CollectableGiftMessagePopup::OnEnable()
{
    // A zero size means the cell has not been read yet, so the first enabling reads it and later
    // ones keep that value.
    if (cellSize == Vec2{})
        cellSize = layoutParent->cellSize;
    Set();
}

// Tiles live only as long as the popup is enabled, so enabling it again builds a new set instead
// of adding to the old one.
void CollectableGiftMessagePopup::OnDisable()
{
    for (const Ref<Object>& tile : DestroyOnDisable)
        if (tile)
            Destroy(tile);
    // The list must be emptied as well, since scaleCountables resizes everything in it.
    DestroyOnDisable.clear();
}

// Each tile has to be made here: the list it joins is both what OnDisable destroys and what
// scaleCountables resizes.
template <class View>
Ref<View> CollectableGiftMessagePopup::Add(const Prefab<View>& tile)
{
    const Ref<View> view = Instantiate(tile, layoutParent->GetObject());
    view->GetObject()->SetActive(true);
    DestroyOnDisable.push_back(view->GetObject());
    return view;
}

void CollectableGiftMessagePopup::Set()
{
    if (!collectableGiftMessageEvent)
        return;
    // A gift that throws halfway is logged and closed just as if its button had been pressed, so
    // the player is not left with a half-built popup.
    try {
        Build(*collectableGiftMessageEvent);
    } catch (const std::exception& fault) {
        Log::Error("Collectable Get Exception {}", fault.what());
        OnPressedClaimButton();
    }
}

// The chain shows one kind per event, the first that is present: a gift with both coins and
// diamonds shows only the coins. A gift with none of them adds no tile and waits to be closed.
void CollectableGiftMessagePopup::Build(const CollectableGiftMessageEvent& gift)
{
    // With a cell 200 wide and four tiles, the spacing becomes -20 + 200 * (0.7 - 1) = -80, so
    // tiles 140 wide stand 120 apart. It reads DestroyOnDisable, so it has to run after the tiles
    // are added.
    const auto scaleCountables = [this](size_t count) {
        const CountableLayout layout = CountableLayoutFor(count);
        // The tiles shrink in cells of the authored size, so the spacing closes the gaps that leaves, keeping a row
        // of up to four in the width of three.
        layoutParent->spacing = layout.spacing + Vec2{cellSize.x * (layout.scale - 1), cellSize.y * (layout.scale - 1)};
        // Five tiles give four columns, and the fifth goes to a second row.
        layoutParent->columns = int(std::min<size_t>(count, MaxRow));
        for (const Ref<Object>& tile : DestroyOnDisable)
            tile->SetLocalScale(Vec3{layout.scale, layout.scale, 1});
    };

    if (gift.instantBooster > 0) {
        Add(instantBoosterView)->SetFast(gift.instantBooster);
    } else if (gift.perfectLaunchBooster > 0) {
        Add(perfectLaunchBoosterView)->SetFast(gift.perfectLaunchBooster);
    } else if (gift.coinAmount > 0) {
        // The report is optional: without an analytics controller the tile is still shown.
        if (const Ref<AnalyticController> analytics = AnalyticController::Instance())
            analytics->ProgressCoin(gift.coinAmount);
        // The leading colons are needed because the member of the same name hides the class inside
        // this scope.
        const Ref<::LootCoinView> coins = Add(LootCoinView);
        coins->SetFast(gift.coinAmount);
        // Written after SetFast, so that the form with the plus sign, "+500" for 500, replaces any
        // text set by that call.
        coins->coinText->SetText("+" + std::to_string(gift.coinAmount));
    } else if (gift.diamondAmount > 0) {
        if (const Ref<AnalyticController> analytics = AnalyticController::Instance())
            analytics->ProgressDiamond(gift.diamondAmount);
        const Ref<::LootCoinView> diamonds = Add(LootDiamondView);
        diamonds->SetFast(gift.diamondAmount);
        diamonds->coinText->SetText("+" + std::to_string(gift.diamondAmount));
    } else if (!gift.carCardsPairs.empty()) {
        for (const auto& card : gift.carCardsPairs)
            Add(LootCarView)->SetLootCarViewCoroutine(LootObject{card.key, card.value}, true);
    } else if (!gift.boostersPairs.empty()) {
        for (const auto& card : gift.boostersPairs)
            Add(LootBoosterView)->SetLootBoosterView(LootObject{card.key, card.value}, true);
    } else if (!gift.loots.empty()) {
        // Each chest's opening goes in front of the one before, so the last chest opens first; the list of chests
        // goes to the backend once, with the last.
        for (size_t i = 0; i < gift.loots.size(); ++i)
            LootProfile::SaveGiftLoot(gift.loots[i], i + 1 == gift.loots.size(), true, false);
        // Chests get no tile, so the popup closes itself while it is still being enabled, once all
        // of them are stored. It passes false whatever the event's dontPassNextMessage says.
        Close(false);
    } else if (!gift.countableBoosterPair.empty()) {
        for (const auto& card : gift.countableBoosterPair)
            Add(LootCountableBoosterView)->SetLootCountableBoosterView(LootObject{card.key, card.value}, 0);
        scaleCountables(gift.countableBoosterPair.size());
    } else if (!gift.coutableTimePairs.empty()) {
        for (const auto& timed : gift.coutableTimePairs) {
            const Ref<::LootCountableBoosterView> tile = Add(LootCountableBoosterView);
            tile->SetLootCountableBoosterView(LootObject{timed.key, 0}, 0);
            // The event only names the booster; the end of its unlimited use is read from the
            // timing profile, and the text takes the place of the amount of 0.
            tile->collectedAmount->SetText(Unlimited(CountableBoosterTimingProfile::GetTimeOfBooster(timed.key)));
        }
        scaleCountables(gift.coutableTimePairs.size());
    } else if (!gift.perfectTiming.empty()) {
        // The gift's entries only set the number of tiles: each of them shows the same stored end
        // time.
        const std::string end = InsantPerfectTimingProfile::GetInstantPerfectTiming().perfectTime;
        for (size_t i = 0; i < gift.perfectTiming.size(); ++i) {
            const Ref<::LootCoinView> tile = Add(perfectLaunchBoosterView);
            tile->SetFast(0);
            tile->coinText->SetText(Unlimited(end));
        }
    } else if (!gift.insantTiming.empty()) {
        const std::string end = InsantPerfectTimingProfile::GetInstantPerfectTiming().instantTime;
        for (size_t i = 0; i < gift.insantTiming.size(); ++i) {
            const Ref<::LootCoinView> tile = Add(instantBoosterView);
            tile->SetFast(0);
            tile->coinText->SetText(Unlimited(end));
        }
    }
}

void CollectableGiftMessagePopup::Close(bool endRun)
{
    // Looked up before anything is destroyed, because the search starts from the popup's own
    // object.
    const Ref<NotifyPopupController> notify = GetObject()->GetComponentInParent<NotifyPopupController>();
    if (endRun) {
        Destroy(GetObject());
        if (notify)
            notify->CloseLoudly();
        return;
    }
    // The object is handed to the controller and not destroyed here; with no controller among its
    // parents, the popup has to remove itself.
    if (notify)
        notify->SkipNewNonCollectableMessage(GetObject(), true);
    else
        Destroy(GetObject());
}

void CollectableGiftMessagePopup::OnPressedClaimButton()
{
    // A popup without an event counts as one that does not end the run.
    Close(collectableGiftMessageEvent && collectableGiftMessageEvent->dontPassNextMessage);
}

void CollectableGiftMessagePopup::OnPointerClick(const PointerEvent&)
{
    // Unlike the claim button, a tap does not look at dontPassNextMessage.
    if (!dontUsPointerClick)
        Close(false);
}

void CollectableGiftMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto popup =
        Instantiate<CollectableGiftMessagePopup>(CollectableGiftMessagePopup::Path, Placement(notifyPopup.GetObject()));
    popup->rewardType->SetText(rewardType);
    // The popup shares ownership, so the event lives at least as long as the popup holds it.
    // shared_from_this needs the event to be owned by a shared_ptr already.
    popup->SetCollectGiftMessageEvent(std::static_pointer_cast<CollectableGiftMessageEvent>(shared_from_this()));
    // Activation comes last because OnEnable builds the tiles from the event set above.
    popup->GetObject()->SetActive(true);
}
