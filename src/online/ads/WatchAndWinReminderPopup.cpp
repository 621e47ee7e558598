/*
 * Hands the player on from a reminder to the watch-and-win popup, and can also pay a slot
 * directly. On enabling it loads the daily record, fills the ribbons and at once runs the watch
 * press, which queues the next popup and then gives up its own turn. GiveRewardData stands apart
 * from that path: it saves the claim, queues a notice and then pays.
 */
#include "online/ads/WatchAndWinReminderPopup.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/scene/Template.h"
#include "leagues/RegimeProfile.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/RewardMessages.h"
#include "online/analytics/AnalyticController.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/timed/WatchAndWinProfile.h"
#include "rewards/watch/WatchAndWinTab.h"
#include "services/clock/IndependentClock.h"

#include <algorithm>

REFLECT(WatchAndWinReminderPopup, FIELDS(watchAndWinReminderRibbons), HANDLERS(OnPressedWatch, OnPressedClose))

void WatchAndProfileRemiderMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    Instantiate<WatchAndWinReminderPopup>(WatchAndWinReminderPopup::Path, Placement(notifyPopup.GetObject()))
        ->SetActive(true);
}

void WatchAndWinReminderPopup::OnEnable()
{
    watchAndWinDatas = WatchAndWinProfile::GetDailyRewards(true);
    // Any other number of slots ends the reminder without opening the watch-and-win popup.
    if (watchAndWinDatas.dailyRewardDatas.size() != SlotCount) {
        OnPressedClose();
        return;
    }
    for (size_t slot = 0; slot < SlotCount && slot < watchAndWinReminderRibbons.size(); ++slot)
        watchAndWinReminderRibbons[slot]->SetReminderRibbon(watchAndWinDatas.dailyRewardDatas[slot]);
    OnPressedWatch();
}

void WatchAndWinReminderPopup::OnPressedWatch()
{
    // Queued before this popup passes its turn on, so the next one is already waiting by then.
    NotifyController::PlayerProfileEventListenerAddFirst(std::make_shared<OpenWatchAndWinPopupMessageEvent>(), false);
    OnPressedClose();
}

void WatchAndWinReminderPopup::OnPressedClose()
{
    // The exchange returns the old flag, so a second press, or one after the automatic hand-over,
    // does nothing.
    if (!std::exchange(passedOn, true))
        NotifyPopupController::PassOn(*this, true);
}

void WatchAndWinReminderPopup::GiveRewardData(size_t slot, WatchAndWinDatas record)
{
    // The store is read afresh because the caller's record may be older than the last claim.
    const WatchAndWinDatas stored = WatchAndWinProfile::GetDailyRewards(true);
    if (slot >= record.dailyRewardDatas.size() ||
        (slot < stored.dailyRewardDatas.size() && stored.dailyRewardDatas[slot].gived))
        return;
    DailyRewardData& prize = record.dailyRewardDatas[slot];
    prize.gived = true;
    // True once no slot is left ungiven: the fourth claim of four sets the end time to one day
    // from now.
    if (std::ranges::none_of(record.dailyRewardDatas, [](const DailyRewardData& each) { return !each.gived; }))
        record.endOfTimeWatchAndWin = IndependentClock::Now().AddDays(1).ToString();
    WatchAndWinProfile::SaveDailyRewards(record);
    auto claimed = std::make_shared<WathcAndWinRewardClaimed>();
    claimed->claimedDatas = record;
    NotifyController::PlayerProfileEventListener(std::move(claimed), true);

    // One kind is paid per slot: coins come before diamonds, and diamonds before chests.
    if (prize.coin > 0) {
        PlayerProfile::SetCoin(PlayerProfile::Coin() + prize.coin);
        AnalyticController::Instance()->WatchAndWinCoin(prize.coin);
    } else if (prize.diamond > 0) {
        PlayerProfile::SetDiamond(PlayerProfile::Diamond() + prize.diamond);
        AnalyticController::Instance()->WatchAndWinDiamond(prize.diamond);
    } else if (!prize.chests.empty()) {
        const auto& [type, count] = prize.chests.front();
        for (int chest = 0; chest < count; ++chest) {
            // Drawn anew on each pass, so a count of 3 saves three separate loots.
            LootData loot = GameData::GetCertainChestData(RegimeProfile::PlayerLevel(), type);
            loot.rewardType = WatchAndWinTab::RewardType;
            LootProfile::SaveGiftLoot(loot, true, false, true);
        }
    }
}
