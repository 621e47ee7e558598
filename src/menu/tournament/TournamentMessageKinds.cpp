// The views of the tournament's notifications.

#include "engine/scene/Template.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/EventMessages.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/tournament/TournamentNoticePopups.h"
#include "menu/tournament/TournamentPopup.h"

// A copy of the menu's popup, over the notification popup's own backdrop, which it brings back when it goes.
void ShowTournamentPopupMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto menu = MenuController::Instance();
    // With no popup to copy there is nothing to show, so the message is skipped at once with no
    // view to pass along.
    if (!menu->tournamentPopup) {
        notifyPopup.SkipNewNonCollectableMessage(nullptr, false);
        return;
    }
    const Ref<TournamentPopup> copy = Instantiate(menu->tournamentPopup, Placement(notifyPopup.GetObject()));
    notifyPopup.SetBackgroundEnabled(false);
    // Both flags are set before the copy is activated below: Init reads `waitForClaim` to decide
    // about the claim button, and the claim reads `addOpenTournamentPopup`.
    copy->addOpenTournamentPopup = true;
    copy->waitForClaim = closeClaimButton;
    // Claiming and closing both end the message. The events are cleared first because a copy that
    // is claimed and then disabled fires OnClosed as well, which would skip a second message.
    const auto passOn = [popup = Ref<NotifyPopupController>(&notifyPopup), copy] {
        copy->OnClaimed.Clear();
        copy->OnClosed.Clear();
        if (!popup)
            return;
        popup->SetBackgroundEnabled(true);
        popup->SkipNewNonCollectableMessage(copy->GetObject(), true);
    };
    copy->OnClaimed.Add(copy.Get(), passOn);
    copy->OnClosed.Add(copy.Get(), passOn);
    copy->SetActive(true);
}

void TournamentRankUpdatedMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto view = Instantiate<TournamentRankUpdateMessageEventPopup>(TournamentRankUpdateMessageEventPopup::Path,
                                                                         Placement(notifyPopup.GetObject()));
    // The rows are built before the view is activated, as OnEnable starts the countdown to its
    // closing.
    view->SetTournamentUpdateMessageEventPopup(tournamentRankMessageData);
    view->SetActive(true);
}
