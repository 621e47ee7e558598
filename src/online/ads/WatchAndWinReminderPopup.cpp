#include "online/ads/WatchAndWinReminderPopup.h"

#include "engine/scene/Template.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/RewardMessages.h"
#include "rewards/timed/WatchAndWinProfile.h"
#include "rewards/watch/WatchAndWinTab.h"

REFLECT(WatchAndWinReminderPopup, FIELDS(watchAndWinReminderRibbons), HANDLERS(OnPressedWatch, OnPressedClose))

void WatchAndProfileRemiderMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    Instantiate<WatchAndWinReminderPopup>(WatchAndWinReminderPopup::Path, Placement(notifyPopup.GetObject()))
        ->SetActive(true);
}

void WatchAndWinReminderPopup::OnEnable()
{
    watchAndWinDatas = WatchAndWinProfile::GetDailyRewards(true);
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
    NotifyController::PlayerProfileEventListenerAddFirst(std::make_shared<OpenWatchAndWinPopupMessageEvent>(), false);
    OnPressedClose();
}

void WatchAndWinReminderPopup::OnPressedClose()
{
    if (!std::exchange(passedOn, true))
        NotifyPopupController::PassOn(*this, true);
}
