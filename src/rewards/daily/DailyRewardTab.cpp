/*
 * Shows the cycle's days as slots and pays out the one that is due. Init reads the stored cycle,
 * binds the slots and lets SetCurrent start the next day's timer; when that runs out, the slot's
 * claim button appears and a press leads to GivePrize. GivePrize checks the stored cycle again,
 * pays, saves and runs Init anew, which sets the following day's time. The views hold no progress
 * of their own, so changes go through DailyRewardProfile and then Init.
 */
#include "rewards/daily/DailyRewardTab.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollSnap.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/RewardMessages.h"
#include "online/analytics/AnalyticController.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/daily/DailyRewardProfile.h"
#include "rewards/daily/RewardTabSlot.h"
#include "services/clock/IndependentClock.h"

#include <fmt/format.h>

REFLECT(DailyRewardTab, FIELDS(reaminingText, rewardTabSlots, simpleScrollSnap), OPTIONAL(addFirstMessage),
        HANDLERS(OnPressedClose, OnPressedNextPage, OnPressedPreviousPage, OnPressedClaimCurrent))

namespace {

constexpr char RewardType[] = "DAILY";

bool HasCome(const std::string& time)
{
    const auto start = DateTime::TryParse(time);
    // A time that does not parse, such as "-", has not come.
    return start && *start <= IndependentClock::Now();
}

} // namespace

void DailyRewardTab::OnEnable()
{
    Init();
}

void DailyRewardTab::OnDisable()
{
    // Raised on any disabling, not just by the close button. A listener that destroys the tab
    // itself should clear OnClosed first.
    OnClosed.SafeInvoke();
}

void DailyRewardTab::Init()
{
    const DailyRewardDatas set = DailyRewardProfile::GetDailyRewardDatas();
    keyValuePairs.clear();
    if (const auto end = DateTime::TryParse(set.startingTimeDailyRewards))
        endOfTimeDailyReward = *end;
    if (endOfTimeDailyReward > IndependentClock::Now())
        SetDailyRewards(set.dailyRewardDatas);
    else
        SetDailyRewards(DailyRewardProfile::GetDailyRewardDatas().dailyRewardDatas);
}

void DailyRewardTab::Reset()
{
    DailyRewardProfile::DeleteDailyRewardData(DailyRewardProfile::GetDailyRewardDatas());
    // With the local keys gone, Init shows an unclaimed cycle, and SetCurrent opens its first day
    // at once.
    Init();
}

void DailyRewardTab::SetDailyRewards(const std::vector<DailyRewardData>& slots)
{
    // Days are claimed in order, so the number claimed is also the index of the next day: after
    // three claims it is 3, the fourth day.
    const auto claimed = int(std::ranges::count_if(slots, &DailyRewardData::gived));
    for (int i = 0; i < int(slots.size()) && i < int(rewardTabSlots.size()); ++i) {
        const Ref<RewardTabSlot>& view = rewardTabSlots[size_t(i)];
        // Init runs many times over the same views. Without clearing, handlers would pile up and
        // one press would call GivePrize several times.
        view->PressedClaim.Clear();
        view->OnTimeFilled.Clear();
        view->timerOpen = false;
        view->SetRewardUi(slots[size_t(i)], true, "", i + 1);
        // Buttons start hidden; HandleTimeFilledDailyRewardTab brings back the one whose time has
        // come.
        view->claimButton->GetObject()->SetActive(false);
        keyValuePairs[i] = view;
        if (i == claimed)
            view->SetAsNextOpened();
        else if (slots[size_t(i)].gived)
            view->SetAsNotOpened();
        else
            view->SetAsOpened();
        view->PressedClaim.Add(this, &DailyRewardTab::HandleClaimedDailyReward);
    }
    SetCurrent();
}

void DailyRewardTab::SetCurrent()
{
    const DailyRewardDatas set = DailyRewardProfile::GetDailyRewardDatas();
    const std::vector<DailyRewardData>& days = set.dailyRewardDatas;
    // Stays -1 when nothing is claimed, which makes the first day, index 0, the next one.
    int lastClaimed = -1;
    for (const auto& [index, view] : keyValuePairs)
        if (size_t(index) < days.size() && days[size_t(index)].gived)
            lastClaimed = index;

    const int next = lastClaimed + 1;
    // After the last day there is no next one, so no timer starts until the cycle is renewed.
    if (next >= int(days.size()) || !keyValuePairs.contains(next))
        return;
    const Ref<RewardTabSlot> view = keyValuePairs[next];
    // A start already in the past also goes through the timer; the claim button still waits for
    // OnTimeFilled.
    if (const auto start = DateTime::TryParse(days[size_t(next)].startTime)) {
        GoPanel(view->GetObject());
        view->SetTimer(*start);
        view->timerOpen = true;
        view->OnTimeFilled.Add(this, &DailyRewardTab::HandleTimeFilledDailyRewardTab);
        return;
    }
    // The next day's time is set when it first shows: the first day at once, each later one a day after the claim.
    DailyRewardDatas renewed = set;
    // After the first day's claim, the second day still has "-" here and gets a time one day from
    // now.
    renewed.dailyRewardDatas[size_t(next)].startTime =
        (next == 0 ? IndependentClock::Now() : IndependentClock::Now().AddDays(1)).ToString();
    DailyRewardProfile::SaveDailyRewardData(renewed);
    // Calls back into SetCurrent, but the start time now parses, so the second pass takes the
    // timer branch and the recursion ends.
    Init();
}

void DailyRewardTab::HandleTimeFilledDailyRewardTab(Ref<RewardTabSlot> rewardTabSlot)
{
    rewardTabSlot->timerOpen = false;
    // The timer's event is dropped once handled, and the claim handler is replaced rather than
    // added to, so a press still arrives once.
    rewardTabSlot->OnTimeFilled.Clear();
    rewardTabSlot->claimButton->GetObject()->SetActive(true);
    rewardTabSlot->PressedClaim.Clear();
    rewardTabSlot->PressedClaim.Add(this, &DailyRewardTab::HandleClaimedDailyReward);
    const int index = IndexOf(rewardTabSlot);
    const DailyRewardDatas set = DailyRewardProfile::GetDailyRewardDatas();
    if (index >= 0 && size_t(index) < set.dailyRewardDatas.size())
        rewardTabSlot->SetRewardUi(set.dailyRewardDatas[size_t(index)], true, "", index + 1);
}

void DailyRewardTab::HandleClaimedDailyReward(Ref<RewardTabSlot> rewardTabSlot)
{
    GivePrize(rewardTabSlot);
}

int DailyRewardTab::IndexOf(const Ref<RewardTabSlot>& view) const
{
    for (const auto& [index, shown] : keyValuePairs)
        if (shown == view)
            return index;
    // Reached for a view that the last Init did not bind; GivePrize then pays nothing.
    return -1;
}

// Only the first unclaimed day pays, and only once its time has come: a stray second press pays nothing.
void DailyRewardTab::GivePrize(Ref<RewardTabSlot> rewardTabSlot)
{
    const int index = IndexOf(rewardTabSlot);
    DailyRewardDatas set = DailyRewardProfile::GetDailyRewardDatas();
    std::vector<DailyRewardData>& days = set.dailyRewardDatas;
    const auto firstOpen = std::ranges::find_if(days, [](const DailyRewardData& day) { return !day.gived; });
    if (index < 0 || firstOpen == days.end() || firstOpen - days.begin() != index || !HasCome(firstOpen->startTime))
        return;
    // A reference into set, so marking the day below changes what is saved; with a copy the claim
    // would be lost.
    DailyRewardData& day = *firstOpen;
    rewardTabSlot->claimButton->GetObject()->SetActive(false);

    // Queued before the gifts, which are then added in front of it, so the player sees the gifts
    // first and then returns to this popup.
    if (addFirstMessage)
        NotifyController::PutInFront<ShowDailyRewardPopupMessageEvent>();
    if (day.coin > 0) {
        // The coins are credited here, before the notice about them is queued.
        PlayerProfile::SetCoin(PlayerProfile::Coin() + day.coin);
        auto gift = std::make_shared<CollectableGiftMessageEvent>();
        gift->rewardType = RewardType;
        gift->coinAmount = day.coin;
        NotifyController::PlayerProfileEventListenerAddFirst(gift, true);
        AnalyticController::Instance()->DailyRewardsCoin(day.coin);
    }
    if (day.diamond > 0) {
        PlayerProfile::SetDiamond(PlayerProfile::Diamond() + day.diamond);
        auto gift = std::make_shared<CollectableGiftMessageEvent>();
        gift->rewardType = RewardType;
        gift->diamondAmount = day.diamond;
        NotifyController::PlayerProfileEventListenerAddFirst(gift, true);
        AnalyticController::Instance()->DailyRewardDiamond(day.diamond);
    }
    if (!day.chests.empty()) {
        const auto& [type, count] = day.chests.front();
        // Each chest is drawn on its own, at level 1, so two of the same kind need not hold the
        // same contents.
        for (int chest = 0; chest < count; ++chest) {
            LootData loot = GameData::GetCertainChestData(1, type);
            loot.rewardType = RewardType;
            loot.noDoubleWithAd = true;
            loot.noCardAd = true;
            LootProfile::SaveGiftLoot(loot, true, addFirstMessage, true);
        }
    }
    day.gived = true;
    // Must come before Init, which reads the stored cycle again and would otherwise show the day
    // as unclaimed.
    DailyRewardProfile::SaveDailyRewardData(set);
    Init();
    // Last, because a listener may destroy the tab, as the notice's handler does.
    OnAnyRewardClaimed.SafeInvoke();
}

void DailyRewardTab::GoPanel(Ref<Object> panel)
{
    // Init can ask for a panel again while an earlier request still waits; stopping that one
    // leaves a single target.
    scrolling.Stop();
    scrolling = StartRoutine(GoToPanelCoroutine(panel));
}

Routine DailyRewardTab::GoToPanelCoroutine(Ref<Object> panel)
{
    // Init runs from OnEnable, when the scroll view may not be active yet.
    co_await Until([this] { return simpleScrollSnap && simpleScrollSnap->IsActiveAndEnabled(); });
    for (int index = 0; index < simpleScrollSnap->NumberOfPanels(); ++index)
        if (simpleScrollSnap->Panel(index) == panel || (panel && panel->IsInside(*simpleScrollSnap->Panel(index)))) {
            // The slot may be a panel itself or sit inside one that holds several. If neither
            // matches, the view stays where it is.
            simpleScrollSnap->GoToPanel(index);
            co_return;
        }
}

void DailyRewardTab::OnPressedNextPage()
{
    simpleScrollSnap->GoToNextPanel();
}

void DailyRewardTab::OnPressedPreviousPage()
{
    simpleScrollSnap->GoToPreviousPanel();
}

void DailyRewardTab::OnPressedClaimCurrent()
{
    for (const auto& [index, view] : keyValuePairs)
        if (view->claimButton->GetObject()->IsActiveSelf()) {
            GivePrize(view);
            // The loop must end here: GivePrize runs Init, which clears and refills the map being
            // walked.
            return;
        }
}

void DailyRewardTab::OnPressedClose()
{
    Destroy(GetObject());
}

void DailyRewardTab::OnFrame()
{
    CheckTime();
}

void DailyRewardTab::CheckTime()
{
    const TimeSpan left = endOfTimeDailyReward - IndependentClock::Now();
    if (left < TimeSpan{}) {
        // Renews the expired cycle and takes over its new end, so the next frame has a positive
        // time to show.
        Init();
        return;
    }
    // Shows the two largest units: 27 days and 5 hours read "27D 5H", 90 minutes "1H 30M" and 45
    // seconds "0M 45S".
    if (left.TotalDays() >= 1)
        reaminingText->SetText(fmt::format("{}D {}H", left.Days(), left.Hours()));
    else if (left.TotalHours() >= 1)
        reaminingText->SetText(fmt::format("{}H {}M", left.Hours(), left.Minutes()));
    else
        reaminingText->SetText(fmt::format("{}M {}S", left.Minutes(), left.Seconds()));
}

REFLECT(DailyRewardOpener, HANDLERS(Open))

void DailyRewardOpener::Open()
{
    // Without a menu in the scene the press does nothing.
    if (const Ref<MenuController> menu = MenuController::Existing())
        menu->OnPressedDailyWinButton();
}
