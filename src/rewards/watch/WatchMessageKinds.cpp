// Watch-and-win's popup as a notice, plain or replaying the unlock that a claim brought.

#include "engine/scene/Template.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/RewardMessages.h"
#include "rewards/watch/WatchAndWinTab.h"

namespace {

// Returns null when the popup can't be instantiated, after telling the controller to skip the
// notice; both callers then do nothing more.
Ref<WatchAndWinTab> MakeTab(NotifyPopupController& notifyPopup)
{
    const auto tab = Instantiate<WatchAndWinTab>(WatchAndWinTab::Path, Placement(notifyPopup.GetObject()));
    if (!tab)
        notifyPopup.SkipNewNonCollectableMessage(nullptr, false);
    return tab;
}

} // namespace

void OpenWatchAndWinPopupMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    if (const auto tab = MakeTab(notifyPopup))
        tab->GetObject()->SetActive(true);
}

void WathcAndWinRewardClaimed::ImplementMessage(NotifyPopupController& notifyPopup)
{
    if (const auto tab = MakeTab(notifyPopup)) {
        // Both fields are set before the tab is activated, because OnEnable runs InitDailyRewards,
        // which reads them to choose between a replay and the stored row.
        tab->claimedDatas = claimedDatas;
        tab->isFilledClaimedDatas = true;
        tab->GetObject()->SetActive(true);
    }
}
