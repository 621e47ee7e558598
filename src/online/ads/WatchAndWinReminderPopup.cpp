#include "online/ads/WatchAndWinReminderPopup.h"

#include "core/save/StoredValue.h"
#include "data/GameData.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/RewardMessages.h"
#include "rewards/timed/WatchAndWinProfile.h"

REFLECT(WatchAndWinReminderRibbon, FIELDS(amountText, icon), OPTIONAL(claimedMark))
REFLECT(WatchAndWinReminderPopup, FIELDS(watchAndWinReminderRibbons), HANDLERS(OnPressedWatch, OnPressedClose))

void WatchAndProfileRemiderMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    Instantiate<WatchAndWinReminderPopup>(WatchAndWinReminderPopup::Path, Placement(notifyPopup.GetObject()))
        ->SetActive(true);
}

void WatchAndWinReminderRibbon::SetRibbon(const DailyRewardData& slot)
{
    const bool diamonds = slot.diamond > 0;
    amountText->SetText(std::to_string(diamonds ? slot.diamond : slot.coin));
    icon->SetSprite(Assets::Load<Sprite>(diamonds ? "Sprites/Icons/Diamond" : "Sprites/Icons/Coins"));
    if (claimedMark)
        claimedMark->SetActive(slot.gived);
}

void WatchAndWinReminderPopup::OnEnable()
{
    // The row as the watch-and-win popup keeps it: its slots, each marked when its reward was taken.
    watchAndWinDatas = GameData::GetDefaultWatchAndWinDatas();
    for (size_t slot = 0; slot < watchAndWinDatas.dailyRewardDatas.size(); ++slot)
        watchAndWinDatas.dailyRewardDatas[slot].gived =
            StoredInt{std::to_string(slot) + "GivenTimeWatchAndWinReward"}.Get() != 0;
    if (watchAndWinDatas.dailyRewardDatas.size() != SlotCount) {
        OnPressedClose();
        return;
    }
    for (size_t slot = 0; slot < SlotCount && slot < watchAndWinReminderRibbons.size(); ++slot)
        watchAndWinReminderRibbons[slot]->SetRibbon(watchAndWinDatas.dailyRewardDatas[slot]);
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
