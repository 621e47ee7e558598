// The daily rewards' popup as a notice: over the home tab, and after a claim the claim's notices come first.

#include "engine/scene/Template.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/RewardMessages.h"
#include "rewards/daily/DailyRewardTab.h"

void ShowDailyRewardPopupMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto tab = Instantiate<DailyRewardTab>(DailyRewardTab::Path, Placement(notifyPopup.GetObject()));
    if (!tab) {
        notifyPopup.SkipNewNonCollectableMessage(nullptr, false);
        return;
    }
    tab->GetObject()->SetLocalPosition({0, 0, -200});
    notifyPopup.SetBackgroundEnabled(false);
    tab->addFirstMessage = true;
    const Ref<NotifyPopupController> popup = &notifyPopup;
    // The common ending of both ways out: background back on, tab destroyed, next notice.
    const auto passOn = [popup](const Ref<DailyRewardTab>& shown) {
        if (!popup)
            return;
        popup->SetBackgroundEnabled(true);
        if (shown)
            Destroy(shown->GetObject());
        popup->SkipNewNonCollectableMessage(nullptr, false);
    };
    tab->OnClosed.Add(popup, [tab, passOn] {
        if (!tab)
            return;
        // Both events are cleared before the tab is destroyed. Its OnDisable raises OnClosed,
        // which would otherwise run the ending twice and skip a second notice.
        tab->OnAnyRewardClaimed.Clear();
        tab->OnClosed.Clear();
        passOn(tab);
    });
    // A claim also ends this popup. GivePrize has by then queued a new one, as addFirstMessage is
    // set.
    tab->OnAnyRewardClaimed.Add(popup, [tab, passOn] {
        if (!tab)
            return;
        tab->OnClosed.Clear();
        tab->OnAnyRewardClaimed.Clear();
        passOn(tab);
    });
    // Activated after the handlers and addFirstMessage are set, so the tab starts with both in
    // place.
    tab->GetObject()->SetActive(true);
}
