/*
 * Draws a row of reward slots, pays the due slot once a rewarded ad reports success, and counts
 * down a wait when the row is used up. InitDailyRewards is the hub: enabling, resetting, the end
 * of the wait and the end of an unlock animation all lead back to it. A press runs through
 * HandlePressedClaim, the ad's success event and GivePrize, which saves the row and raises a
 * notice carrying a copy. The tab opened by that notice replays the unlock through CheckAnimation.
 * The ribbon separately shows one slot as a single line.
 */
#include "rewards/watch/WatchAndWinTab.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/assets/Assets.h"
#include "engine/base/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "leagues/RegimeProfile.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/RewardMessages.h"
#include "online/ads/AdvertisementController.h"
#include "online/analytics/AnalyticController.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/daily/RewardTabSlot.h"
#include "rewards/timed/WatchAndWinProfile.h"
#include "services/clock/IndependentClock.h"

#include <fmt/format.h>

REFLECT(WatchAndWinTab,
        FIELDS(reaminingTimeText, rewardTabSlots, lockParents, sliders, remainingTimeParent, standartText, confeti),
        OPTIONAL(noAdNotice), HANDLERS(OnpressedSkipNextTab, OnPressedReset, OnPressedClaimCurrent))
REFLECT(WatchAndWinReminderRibbon, FIELDS(diamondParent, coinParent, lootParent))

namespace {

// std::ranges::all_of is true for an empty range, so a row without slots counts as fully claimed.
bool AllClaimed(const WatchAndWinDatas& row)
{
    return std::ranges::all_of(row.dailyRewardDatas, &DailyRewardData::gived);
}

void Show(const Ref<Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

void WatchAndWinTab::OnEnable()
{
    // Cleared first, because a replaying InitDailyRewards leaves checkHour as it finds it.
    checkHour = false;
    InitDailyRewards();
}

// Drops the replay row and the claim listeners, so the next enable reads the stored row unless a
// new replay row is set before it.
void WatchAndWinTab::OnDisable()
{
    claimedDatas.reset();
    for (const auto& view : rewardTabSlots)
        view->PressedClaim.Clear();
    isFilledClaimedDatas = false;
}

/// Rows longer than the views show as many slots as there are views.
int WatchAndWinTab::SlotCount(const WatchAndWinDatas& row) const
{
    return int(std::min(row.dailyRewardDatas.size(), rewardTabSlots.size()));
}

// Shows or hides the two icons of one slot. An index outside lockParents, such as the -1 that
// CheckAnimation can pass, is ignored.
void WatchAndWinTab::SetLock(int index, bool lock, bool unlock)
{
    if (index < 0 || index >= int(lockParents.size()) || lockParents[size_t(index)]->ChildCount() < 2)
        return;
    lockParents[size_t(index)]->Child(0)->SetActive(lock);
    lockParents[size_t(index)]->Child(1)->SetActive(unlock);
}

// Redraws the whole tab from the stored row. In a replay it first draws the row as it stood before
// the last claim, plays the unlock and then calls itself again for the stored row.
void WatchAndWinTab::InitDailyRewards()
{
    WatchAndWinDatas row;
    const bool replay = isFilledClaimedDatas && claimedDatas;
    if (replay) {
        // This is a copy, so taking back the last claim changes neither claimedDatas nor the
        // stored row. With slots 0 to 2 claimed, slot 2 is drawn as due again and its unlocking of
        // slot 3 can be played.
        row = *claimedDatas;
        const auto last =
            std::ranges::find_if(row.dailyRewardDatas.rbegin(), row.dailyRewardDatas.rend(), &DailyRewardData::gived);
        if (last != row.dailyRewardDatas.rend())
            last->gived = false;
    } else {
        row = WatchAndWinProfile::GetDailyRewards(true);
    }
    const auto end = DateTime::TryParse(row.endOfTimeWatchAndWin);
    endTimeRewards = end.value_or(DateTime{});
    if (end)
        reaminingTimeText->SetText(end->ToString());

    if (AllClaimed(row)) {
        checkHour = true;
        if (endTimeRewards <= IndependentClock::Now()) {
            WatchAndWinProfile::RemoveDailyRewards(row);
            checkHour = false;
            InitDailyRewards();
            return;
        }
    } else if (!replay) {
        checkHour = false;
    }
    SetDailyRewardsTab(row);

    if (replay) {
        const auto next =
            std::ranges::find_if(row.dailyRewardDatas, [](const DailyRewardData& slot) { return !slot.gived; });
        const int index = int(next - row.dailyRewardDatas.begin());
        // The replay fields must be cleared before the nested call, or it would take the replay
        // branch again and never reach the stored row.
        const auto finish = [this] {
            claimedDatas.reset();
            isFilledClaimedDatas = false;
            InitDailyRewards();
        };
        if (next == row.dailyRewardDatas.end() || !rewardTabSlotsPair.contains(index))
            finish();
        else
            CheckAnimation(rewardTabSlotsPair[index], finish);
    }
    // finish may already have run a nested InitDailyRewards, so these lines go by the checkHour it
    // left.
    if (!checkHour)
        Show(standartText, true);
    Show(remainingTimeParent, checkHour);
    Show(confeti, checkHour);
    if (checkHour)
        Show(standartText, false);
}

// Slots are taken to be claimed in order, so the number claimed is also the index of the next one.
// With 2 of 5 claimed, slots 0 and 1 are drawn as watched, slot 2 as next, slots 3 and 4 as not
// watched.
void WatchAndWinTab::SetDailyRewardsTab(const WatchAndWinDatas& row)
{
    rewardTabSlotsPair.clear();
    const auto claimed = int(std::ranges::count_if(row.dailyRewardDatas, &DailyRewardData::gived));
    const int count = SlotCount(row);
    for (int k = 0; k < count; ++k) {
        const DailyRewardData& slot = row.dailyRewardDatas[size_t(k)];
        const Ref<RewardTabSlot>& view = rewardTabSlots[size_t(k)];
        view->SetRewardUi(slot, false, "", 0);
        rewardTabSlotsPair[k] = view;
        view->claimButton->GetObject()->SetActive(false);
        const Ref<Object> slider = k < int(sliders.size()) ? sliders[size_t(k)] : Ref<Object>{};
        if (k == claimed) {
            Show(slider, false);
            view->SetAsNextOpenedWatcWin();
            SetLock(k, true, false);
        } else if (slot.gived) {
            view->SetAsWatched();
            SetLock(k, false, false);
            Show(slider, true);
        } else {
            Show(slider, false);
            view->SetAsNotWatched();
            SetLock(k, true, false);
        }
        // Cleared before adding, since each redraw comes through here and a second listener would
        // handle one press twice.
        view->PressedClaim.Clear();
        view->PressedClaim.Add(this, &WatchAndWinTab::HandlePressedClaim);
    }
    // The first unclaimed slot alone gets its button and the open lock. OnPressedClaimCurrent
    // relies on at most one button being visible.
    for (int k = 0; k < count; ++k)
        if (!row.dailyRewardDatas[size_t(k)].gived) {
            rewardTabSlots[size_t(k)]->claimButton->GetObject()->SetActive(true);
            SetLock(k, false, true);
            break;
        }
}

void WatchAndWinTab::HandlePressedClaim(Ref<RewardTabSlot> view)
{
    const auto found = std::ranges::find(rewardTabSlots, view);
    if (found == rewardTabSlots.end())
        return;
    const int k = int(found - rewardTabSlots.begin());
    const WatchAndWinDatas row = WatchAndWinProfile::GetDailyRewards(true);
    if (k >= int(row.dailyRewardDatas.size()))
        return;
    const DailyRewardData& slot = row.dailyRewardDatas[size_t(k)];
    const std::string name = fmt::format("WatchAndWin{}", k + 1);
    AnalyticController::Instance()->AdClick(name);
    const char* kind = slot.coin > 0 ? "Coin" : slot.diamond > 0 ? "Diamond" : "Chest";
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    if (!ads->IsRewardedVideoAvailable()) {
        if (noAdNotice) {
            noAdNotice->SetActive(true);
            // Stopping the earlier timer gives a repeated press its full 2 seconds of notice.
            noticeTimer.Stop();
            noticeTimer = CallAfter(2, [this] { noAdNotice->SetActive(false); });
        }
        return;
    }
    // Listeners left by an earlier press are dropped, so a finished ad pays for the slot pressed
    // last.
    ads->CoinRewardSuccesfullEvent.Clear();
    ads->CoinRewardSuccesfullEvent.Add(this, [this, k, row, view] { GivePrize(k, row, view); });
    ads->ShowRewardedCoinAd(name, "WatchAndWinPopup", kind);
}

// Each kind the slot holds is paid, then the tab closes and the claim's notice opens it again to show the unlock.
void WatchAndWinTab::GivePrize(int slot, WatchAndWinDatas row, Ref<RewardTabSlot> view)
{
    // The row as stored now, so that a slot is never paid twice.
    row = WatchAndWinProfile::GetDailyRewards(true);
    if (slot >= int(row.dailyRewardDatas.size()) || row.dailyRewardDatas[size_t(slot)].gived)
        return;
    DailyRewardData& prize = row.dailyRewardDatas[size_t(slot)];
    const auto hideClaim = [&view] {
        if (view)
            view->claimButton->GetObject()->SetActive(false);
    };
    // The kinds are separate tests, not alternatives: a slot with 100 coins and 5 diamonds pays
    // both and raises two gift messages.
    if (prize.coin > 0) {
        AnalyticController::Instance()->WatchAndWinCoin(prize.coin);
        PlayerProfile::SetCoin(PlayerProfile::Coin() + prize.coin);
        prize.gived = true;
        auto gift = std::make_shared<CollectableGiftMessageEvent>();
        gift->coinAmount = prize.coin;
        gift->rewardType = RewardType;
        NotifyController::PlayerProfileEventListenerAddFirst(gift, false);
        hideClaim();
    }
    if (prize.diamond > 0) {
        PlayerProfile::SetDiamond(PlayerProfile::Diamond() + prize.diamond);
        prize.gived = true;
        auto gift = std::make_shared<CollectableGiftMessageEvent>();
        gift->diamondAmount = prize.diamond;
        gift->rewardType = RewardType;
        NotifyController::PlayerProfileEventListenerAddFirst(gift, false);
        hideClaim();
    }
    if (!prize.chests.empty()) {
        const auto& [type, count] = prize.chests.front();
        for (int chest = 0; chest < count; ++chest) {
            LootData loot = GameData::GetCertainChestData(RegimeProfile::PlayerLevel(), type);
            loot.rewardType = RewardType;
            LootProfile::SaveGiftLoot(loot, true, false, true);
        }
        prize.gived = true;
        hideClaim();
    }
    // Claiming the last slot starts the wait, one day from this moment rather than from midnight.
    if (AllClaimed(row))
        row.endOfTimeWatchAndWin = IndependentClock::Now().AddDays(1).ToString();
    // Saved before the notice goes out, because the tab it opens ends its replay by reading the
    // stored row.
    WatchAndWinProfile::SaveDailyRewards(row);
    auto claimed = std::make_shared<WathcAndWinRewardClaimed>();
    claimed->claimedDatas = row;
    NotifyController::PlayerProfileEventListener(claimed, true);
    NotifyPopupController::PassOn(*this, true);
}

// Shakes the next slot's lock, swaps it for the open one and lets that fall, 1.5 s in all, then
// calls completed. With no next slot, as after the last of 5, completed is called at once.
void WatchAndWinTab::CheckAnimation(Ref<RewardTabSlot> view, Action completed)
{
    int k = -1;
    for (const auto& [index, shown] : rewardTabSlotsPair)
        if (shown == view)
            k = index;
    SetLock(k, false, false);
    view->claimButton->GetObject()->SetActive(false);
    if (k < 0 || k + 1 >= int(lockParents.size()) || k + 1 >= int(rewardTabSlotsPair.size()) ||
        lockParents[size_t(k + 1)]->ChildCount() < 2) {
        completed();
        return;
    }
    const Ref<Object> lock = lockParents[size_t(k + 1)]->Child(0);
    const Ref<Object> unlock = lockParents[size_t(k + 1)]->Child(1);
    lock->SetActive(true);
    Tween::ShakeRotation(lock, Vec3{0, 0, 20}, 0.5f, 10).OnComplete(this, [this, lock, unlock, completed] {
        lock->SetActive(false);
        unlock->SetLocalPosition(lock->LocalPosition());
        unlock->SetLocalScale(lock->LocalScale());
        unlock->SetLocalRotation(lock->LocalRotation());
        unlock->SetActive(true);
        const Vec3 from = unlock->LocalPosition();
        Tween::Sequence(unlock)
            .Append(Tween::LocalMove(unlock, from + Vec3{24, -24, 0}, 0.5f))
            .Append(Tween::LocalMoveY(unlock, from.y - 360, 0.5f).SetEase(Ease::InQuad))
            .OnComplete(this, [unlock, completed] {
                unlock->SetActive(false);
                completed();
            });
    });
}

void WatchAndWinTab::OnpressedSkipNextTab()
{
    NotifyPopupController::PassOn(*this, true);
}

void WatchAndWinTab::OnPressedReset()
{
    WatchAndWinProfile::RemoveDailyRewards(WatchAndWinProfile::GetDailyRewards(true));
    // A pending replay goes too, or InitDailyRewards would draw the old claimed row.
    claimedDatas.reset();
    isFilledClaimedDatas = false;
    InitDailyRewards();
}

void WatchAndWinTab::OnPressedClaimCurrent()
{
    // The due slot is known by its visible button, so nothing happens during an unlock or once all
    // are claimed.
    for (const auto& view : rewardTabSlots)
        if (view->claimButton->GetObject()->IsActiveSelf()) {
            HandlePressedClaim(view);
            return;
        }
}

// Runs the countdown while checkHour is set. At the end, InitDailyRewards finds the used-up row,
// removes it and clears checkHour, which stops the polling.
void WatchAndWinTab::OnFrame()
{
    if (!checkHour)
        return;
    const TimeSpan remaining = endTimeRewards - IndependentClock::Now();
    if (remaining > TimeSpan{}) {
        reaminingTimeText->SetText(
            fmt::format("{}H:{}M:{}S", remaining.Hours(), remaining.Minutes(), remaining.Seconds()));
        return;
    }
    InitDailyRewards();
}

// Shows one kind, in the order coin, diamond, chest, so a slot with coins and a chest reads as
// coins alone; a slot with none hides all three parents. Two Bronze chests read 2 BRONZE CHEST,
// while a type other than Bronze or Silver reads just 2 CHEST.
void WatchAndWinReminderRibbon::SetReminderRibbon(const DailyRewardData& slot)
{
    const auto amount = [](const Ref<Object>& parent, const std::string& text) {
        if (const Ref<Object> label = parent->FindDescendant("amountText"))
            if (const auto shown = label->GetComponent<Label>())
                shown->SetText(text);
    };
    diamondParent->SetActive(false);
    coinParent->SetActive(false);
    lootParent->SetActive(false);
    if (slot.coin > 0) {
        coinParent->SetActive(true);
        amount(coinParent, fmt::format("{} COIN", slot.coin));
    } else if (slot.diamond > 0) {
        diamondParent->SetActive(true);
        amount(diamondParent, fmt::format("{} DIAMOND", slot.diamond));
    } else if (!slot.chests.empty()) {
        lootParent->SetActive(true);
        const auto& [type, count] = slot.chests.front();
        const std::string name = EnumName(type);
        if (const Ref<Object> image = lootParent->FindDescendant("chestImage"))
            if (const auto picture = image->GetComponent<Image>())
                if (const auto sprite = Assets::Load<Sprite>("Sprites/Chests/" + name))
                    picture->SetSprite(sprite);
        const char* kind = name == "Bronze"   ? " <color=#FD8C28>BRONZE</color> CHEST"
                           : name == "Silver" ? " <color=#BAABAB>SILVER</color> CHEST"
                                              : " CHEST";
        amount(lootParent, std::to_string(count) + kind);
    }
}
