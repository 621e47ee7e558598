/*
 * Runs the shop's three free slots: a coin gift, a row of timed chests and a row of rewards for
 * watched ads. Each slot draws itself from the stored set when it is enabled or told of a change,
 * and counts down frame by frame. A claim reads the stored set again instead of trusting what was
 * drawn, pays the reward, then saves the set as claimed or replaces it. Listeners added while a
 * slot is shown are taken off when it is disabled.
 */
#include "shop/deals/FreeDealSlots.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/assets/Assets.h"
#include "engine/base/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "leagues/RegimeProfile.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/RewardMessages.h"
#include "online/ads/AdvertisementController.h"
#include "online/analytics/AnalyticController.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/timed/TimedRewards.h"
#include "rewards/timed/WatchAndWinProfile.h"
#include "services/clock/IndependentClock.h"

#include <fmt/format.h>

REFLECT(FreeDealSlot, FIELDS(claimButton, amountText, checkImage, reaminingTime), HANDLERS(OnPressedClaimButton))
REFLECT(FreeDealLootSlot, FIELDS(claimButton, amountText, reminingText, chestImage, completedImage),
        HANDLERS(OnPressedClaim))
REFLECT(FreeDealWatchAndWinSlot, FIELDS(claimButton, reaminingText, rewardImage, amountText),
        HANDLERS(OnPressedClaimButton))

namespace {

constexpr char DailyLabel[] = "DAILY";
constexpr char WatchLabel[] = "WATCH & WIN";

// Queues the notice only; coins and diamonds are added to the profile by the callers before they
// come here.
void Gift(std::shared_ptr<CollectableGiftMessageEvent> gift, const char* label)
{
    gift->rewardType = label;
    NotifyController::PlayerProfileEventListenerAddFirst(std::move(gift), true);
}

// Draws and saves the chests one at a time at the player's current level. A count of zero or less
// gives nothing.
void GiveChests(ChestType kind, int count, const char* label)
{
    for (int i = 0; i < count; ++i) {
        LootData chest = GameData::GetCertainChestData(RegimeProfile::PlayerLevel(), kind);
        chest.rewardType = label;
        LootProfile::SaveGiftLoot(chest, true, false, true);
    }
}

// Rows are claimed from the front, so this index is both the slot to draw and the slot to pay:
// claimed, claimed, open gives 2. An empty row and a fully claimed one both give -1, which callers
// must test before indexing.
int FirstUnclaimed(const std::vector<DailyRewardData>& slots)
{
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (!slots[i].gived)
            return int(i);
    return -1;
}

std::shared_ptr<Sprite> Picture(const std::string& path)
{
    return Assets::Load<Sprite>(path);
}

} // namespace

std::string FreeDealTexts::Countdown(TimeSpan left)
{
    // A time already past shows as 0H:0M:0S instead of negative parts.
    if (left.Ticks() < 0)
        left = {};
    // Total hours are used so that days are not lost: one day, 2 hours, 5 minutes and 9 seconds
    // read 26H:5M:9S.
    return fmt::format("{}H:{}M:{}S", int(left.TotalHours()), left.Minutes(), left.Seconds());
}

void FreeDealSlot::OnEnable()
{
    SetFreeDealSlot(DailyFreeCoinProfile::GetDailyFreeCoinReward(true));
}

void FreeDealSlot::OnDisable()
{
    // Asks for an existing controller, as there is nothing to detach from when it is already gone.
    if (const Ref<RewardController> rewards = RewardController::Existing())
        rewards->OnDailyFreeCoinRewardUpdated.RemoveAll(this);
}

void FreeDealSlot::Refresh()
{
    SetFreeDealSlot(DailyFreeCoinProfile::GetDailyFreeCoinReward(true));
}

// Draws the coin gift and starts its countdown. The set is taken by value because a set without a
// readable reset time is swapped for a new one on the way.
void FreeDealSlot::SetFreeDealSlot(DailyRewardDatas set)
{
    const Ref<RewardController> rewards = RewardController::Instance();
    // This method runs on enable, on each update and after a claim. Removing the listener before
    // adding it keeps a single registration; otherwise one update would redraw the slot several
    // times.
    rewards->OnDailyFreeCoinRewardUpdated.RemoveAll(this);
    rewards->OnDailyFreeCoinRewardUpdated.Add(this, &FreeDealSlot::Refresh);
    if (set.dailyRewardDatas.empty())
        return;
    amountText->SetText(std::to_string(set.dailyRewardDatas.front().coin));
    const auto reset = DateTime::TryParse(set.startingTimeDailyRewards);
    // Without a readable reset time there is nothing to count down to, so the set is removed, a
    // new one is made and saved, and the method calls itself to draw it. That inner call finishes
    // only if the new set's time can be read.
    if (!reset) {
        DailyFreeCoinProfile::RemoveDailyFreeCoinReward(set);
        set = rewards->GetDailyCoinRewardData();
        DailyFreeCoinProfile::SaveDailyFreeCoinReward(set);
        SetFreeDealSlot(set);
        return;
    }
    timeToLast = *reset;
    isTimerOpen = true;
    checkImage->SetActive(set.dailyRewardDatas.front().gived);
    // The button starts hidden even if the time has already passed; OnFrame brings it back on its
    // next run.
    claimButton->GetObject()->SetActive(false);
}

void FreeDealSlot::OnFrame()
{
    const TimeSpan left = timeToLast - IndependentClock::Now();
    reaminingTime->SetText(FreeDealTexts::Countdown(left));
    // The button appears once the time has passed, and the check of its state avoids switching it
    // on again in each later frame.
    if (left.Ticks() < 0 && !claimButton->GetObject()->IsActiveSelf())
        claimButton->GetObject()->SetActive(true);
}

// Pays the stored gift and puts a new set in its place, which starts the next countdown and hides
// the button again. An empty or already claimed set pays nothing.
void FreeDealSlot::OnPressedClaimButton()
{
    DailyRewardDatas set = DailyFreeCoinProfile::GetDailyFreeCoinReward(true);
    if (set.dailyRewardDatas.empty() || set.dailyRewardDatas.front().gived)
        return;
    const int coins = set.dailyRewardDatas.front().coin;
    // A gift of zero coins adds nothing and shows no notice, but the set is still replaced below.
    if (coins > 0) {
        PlayerProfile::SetCoin(PlayerProfile::Coin() + coins);
        auto gift = std::make_shared<CollectableGiftMessageEvent>();
        gift->coinAmount = coins;
        Gift(std::move(gift), DailyLabel);
    }
    AnalyticController::Instance()->GaEarnedCoinFromFreeStoreCoin(coins);
    DailyFreeCoinProfile::RemoveDailyFreeCoinReward(set);
    set = RewardController::Instance()->GetDailyCoinRewardData();
    DailyFreeCoinProfile::SaveDailyFreeCoinReward(set);
    SetFreeDealSlot(set);
}

void FreeDealLootSlot::OnEnable()
{
    const Ref<RewardController> rewards = RewardController::Instance();
    // The listener is added here and not in the drawing method, so each enable adds it once and
    // OnDisable takes it off again.
    rewards->OnDailyFreeLootRewardUpdated.Add(this, &FreeDealLootSlot::Refresh);
    SetFreeDealLootSlot(DailyLootProfile::GetDailyRewardDatas(true));
}

void FreeDealLootSlot::OnDisable()
{
    if (const Ref<RewardController> rewards = RewardController::Existing())
        rewards->OnDailyFreeLootRewardUpdated.RemoveAll(this);
}

void FreeDealLootSlot::Refresh()
{
    SetFreeDealLootSlot(DailyLootProfile::GetDailyRewardDatas(true));
}

// Draws one of three states: a chest still waiting for its time, a chest that can be claimed at
// once, or a finished row counting down to its end. The timer flag is cleared first so that no
// countdown from the previous state keeps running.
void FreeDealLootSlot::SetFreeDealLootSlot(const DailyRewardDatas& set)
{
    timerOpen = false;
    const int next = FirstUnclaimed(set.dailyRewardDatas);
    if (next >= 0) {
        const DailyRewardData& slot = set.dailyRewardDatas[std::size_t(next)];
        AnyChest = true;
        completedImage->SetActive(false);
        if (!slot.chests.empty()) {
            chestImage->SetSprite(GameData::GetChestSprite(EnumName(slot.chests.front().key)));
            amountText->SetText(std::to_string(slot.chests.front().value));
        }
        amountText->GetObject()->SetActive(true);
        // A readable start time means the chest is still locked, and OnFrame opens it when that
        // time comes. A slot without one can be claimed straight away.
        if (const auto start = DateTime::TryParse(slot.startTime)) {
            endOflootRewards = *start;
            timerOpen = true;
            reminingText->GetObject()->SetActive(true);
            claimButton->GetObject()->SetActive(false);
        } else {
            reminingText->GetObject()->SetActive(false);
            claimButton->GetObject()->SetActive(true);
        }
        return;
    }
    // With the whole row claimed, this flag keeps OnFrame from showing the claim button when the
    // countdown to the row's end runs out.
    AnyChest = false;
    if (const auto end = DateTime::TryParse(set.startingTimeDailyRewards)) {
        endOflootRewards = *end;
        timerOpen = true;
        reminingText->GetObject()->SetActive(true);
    }
    completedImage->SetActive(true);
    amountText->GetObject()->SetActive(false);
    claimButton->GetObject()->SetActive(false);
}

void FreeDealLootSlot::OnFrame()
{
    if (!timerOpen)
        return;
    const TimeSpan left = endOflootRewards - IndependentClock::Now();
    reminingText->SetText(FreeDealTexts::Countdown(left));
    // At zero the button takes the place of the countdown and the timer stops. For a finished row
    // the text stays at zero until the slot is drawn again.
    if (left.Ticks() <= 0 && AnyChest) {
        reminingText->GetObject()->SetActive(false);
        timerOpen = false;
        claimButton->GetObject()->SetActive(true);
    }
}

// Pays the first open chest, marks it, sets the waiting time of the next one and saves the row,
// then redraws from storage. A row with nothing left is ignored.
void FreeDealLootSlot::OnPressedClaim()
{
    DailyRewardDatas set = DailyLootProfile::GetDailyRewardDatas(true);
    const int next = FirstUnclaimed(set.dailyRewardDatas);
    if (next < 0)
        return;
    // A reference into the local set, so marking the slot also changes what is saved below.
    DailyRewardData& slot = set.dailyRewardDatas[std::size_t(next)];
    if (!slot.chests.empty())
        GiveChests(slot.chests.front().key, slot.chests.front().value, DailyLabel);
    slot.gived = true;
    // Only the chest right after the claimed one gets a time: claiming slot 0 of 3 at 10:00 opens
    // slot 1 HoursBetweenChests later, and slot 2 waits until slot 1 is claimed. The size check
    // covers the last slot, which has no successor.
    if (std::size_t(next + 1) < set.dailyRewardDatas.size())
        set.dailyRewardDatas[std::size_t(next + 1)].startTime =
            IndependentClock::Now().AddHours(HoursBetweenChests).ToString();
    DailyLootProfile::SaveDailyLootRewardDatas(set);
    SetFreeDealLootSlot(DailyLootProfile::GetDailyRewardDatas(true));
}

void FreeDealWatchAndWinSlot::OnEnable()
{
    // Two sources can change the row, the reward controller and the profile's own claim event, and
    // both lead to the same redraw.
    RewardController::Instance()->OnWatchAndWinRewardsUpdated.Add(this, &FreeDealWatchAndWinSlot::Refresh);
    WatchAndWinProfile::ClaimedStateChanged.Add(this, &FreeDealWatchAndWinSlot::Refresh);
    SetFreeWatchAndWinSlot(WatchAndWinProfile::GetDailyRewards(true));
}

void FreeDealWatchAndWinSlot::OnDisable()
{
    if (const Ref<RewardController> rewards = RewardController::Existing())
        rewards->OnWatchAndWinRewardsUpdated.RemoveAll(this);
    // This event belongs to the profile, not the controller, so it is detached even when no
    // controller exists.
    WatchAndWinProfile::ClaimedStateChanged.RemoveAll(this);
}

void FreeDealWatchAndWinSlot::Refresh()
{
    SetFreeWatchAndWinSlot(WatchAndWinProfile::GetDailyRewards(true));
}

// Shows the first open reward of the row, looking for coins, then diamonds, then chests.
// GiveRewardData must keep this order, or the player would be paid something other than the
// picture shows. A slot with none of the three leaves the earlier picture and button as they are.
void FreeDealWatchAndWinSlot::SetFreeWatchAndWinSlot(const WatchAndWinDatas& row)
{
    const int next = FirstUnclaimed(row.dailyRewardDatas);
    const auto end = DateTime::TryParse(row.endOfTimeWatchAndWin);
    hasEnd = end.has_value();
    if (end)
        endTimeOfWinAndWatch = *end;
    const auto showReward = [this](bool shown) {
        amountText->GetObject()->SetActive(shown);
        claimButton->GetObject()->SetActive(shown);
    };
    // A finished row hides the amount and the button but keeps its countdown, because the end time
    // was stored above.
    if (next < 0) {
        rewardImage->SetSprite(Picture("Sprites/WinTv"));
        showReward(false);
        return;
    }
    const DailyRewardData& slot = row.dailyRewardDatas[std::size_t(next)];
    if (slot.coin > 0) {
        // The limits are exclusive: 500 coins use picture 1, 501 to 1000 picture 2, and 1001
        // picture 3.
        const int size = slot.coin > 1000 ? 3 : slot.coin > 500 ? 2 : 1;
        rewardImage->SetSprite(Picture(fmt::format("Sprites/Coins{}", size)));
        amountText->SetText(std::to_string(slot.coin));
    } else if (slot.diamond > 0) {
        // Here the limits are inclusive, unlike those for coins: 4 diamonds use picture 1, 5
        // picture 2 and 10 picture 3.
        const int size = slot.diamond >= 10 ? 3 : slot.diamond >= 5 ? 2 : 1;
        rewardImage->SetSprite(Picture(fmt::format("Sprites/Diamond{}", size)));
        amountText->SetText(std::to_string(slot.diamond));
    } else if (!slot.chests.empty()) {
        rewardImage->SetSprite(GameData::GetChestSprite(EnumName(slot.chests.front().key)));
        amountText->SetText(std::to_string(slot.chests.front().value));
    } else {
        return;
    }
    showReward(true);
}

void FreeDealWatchAndWinSlot::OnFrame()
{
    if (hasEnd)
        reaminingText->SetText(FreeDealTexts::Countdown(endTimeOfWinAndWatch - IndependentClock::Now()));
}

// Starts the ad and pays nothing itself; the reward comes from GiveRewardData when the ad reports
// success.
void FreeDealWatchAndWinSlot::OnPressedClaimButton()
{
    const WatchAndWinDatas row = WatchAndWinProfile::GetDailyRewards(true);
    const int k = FirstUnclaimed(row.dailyRewardDatas);
    if (k < 0)
        return;
    // The names count from 1, so index 0 is reported as WatchAndWin1.
    const std::string name = fmt::format("WatchAndWin{}", k + 1);
    AnalyticController::Instance()->AdClick(name);
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    // Without a ready video the player gets a notice, and the method leaves before touching the
    // reward event or the row.
    if (!ads->IsRewardedVideoAvailable()) {
        auto notice = std::make_shared<NoAdMessage>();
        notice->dontPassNextMessage = true;
        NotifyController::PlayerProfileEventListenerAddFirst(std::move(notice), true);
        return;
    }
    const DailyRewardData& slot = row.dailyRewardDatas[std::size_t(k)];
    const char* kind = slot.coin > 0 ? "Coin" : slot.diamond > 0 ? "Diamond" : "Chest";
    // An ad that never reported success leaves its handler behind. Without this clearing, the next
    // finished ad would run both handlers.
    ads->CoinRewardSuccesfullEvent.Clear();
    // The index is captured by value, since this method has returned by the time the ad ends.
    ads->CoinRewardSuccesfullEvent.Add(this, [this, k, ads] {
        GiveRewardData(k);
        ads->CoinRewardSuccesfullEvent.Clear();
    });
    ads->ShowRewardedCoinAd(name, "WatchAndWinShopSlot", kind);
}

void FreeDealWatchAndWinSlot::GiveRewardData(int slotIndex)
{
    // The row as stored now, so that a slot is never paid twice.
    WatchAndWinDatas row = WatchAndWinProfile::GetDailyRewards(true);
    // The row may have been replaced while the ad played, so the index is checked against the new
    // size as well. It cannot be negative, because the claim stops before the ad in that case.
    if (slotIndex >= int(row.dailyRewardDatas.size()) || row.dailyRewardDatas[std::size_t(slotIndex)].gived)
        return;
    DailyRewardData& slot = row.dailyRewardDatas[std::size_t(slotIndex)];
    if (slot.coin > 0) {
        PlayerProfile::SetCoin(PlayerProfile::Coin() + slot.coin);
        auto gift = std::make_shared<CollectableGiftMessageEvent>();
        gift->coinAmount = slot.coin;
        Gift(std::move(gift), WatchLabel);
        // Chests are given only when there are no diamonds, which keeps the order of the drawing:
        // 5 diamonds with a chest in the same slot pay the diamonds.
        AnalyticController::Instance()->WatchAndWinCoin(slot.coin);
    } else if (slot.diamond <= 0 && !slot.chests.empty()) {
        GiveChests(slot.chests.front().key, slot.chests.front().value, WatchLabel);
    } else {
        PlayerProfile::SetDiamond(PlayerProfile::Diamond() + slot.diamond);
        auto gift = std::make_shared<CollectableGiftMessageEvent>();
        gift->diamondAmount = slot.diamond;
        Gift(std::move(gift), WatchLabel);
    }
    slot.gived = true;
    // Must follow the marking above, since the check counts this slot as well. Claiming the last
    // reward at 15:00 sets the row's end to 15:00 the next day; earlier claims leave the end time
    // alone.
    if (FirstUnclaimed(row.dailyRewardDatas) < 0)
        row.endOfTimeWatchAndWin = IndependentClock::Now().AddDays(1).ToString();
    WatchAndWinProfile::SaveDailyRewards(row);
    // Sent after the save, so whoever handles the message and reads the profile finds the claimed
    // row there. The message carries its own copy of it.
    auto claimed = std::make_shared<WathcAndWinRewardClaimed>();
    claimed->claimedDatas = row;
    NotifyController::PlayerProfileEventListener(std::move(claimed), true);
}
