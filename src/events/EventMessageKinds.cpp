// What the notifications of the live events show.

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "events/EventProfile.h"
#include "events/popup/EventPopUp.h"
#include "events/screen/EventScreen.h"
#include "events/screen/EventScreenManager.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/EventMessages.h"
#include "menu/notifications/NotifyPopupController.h"

namespace {

constexpr const char* EventPopupPath = "Popups/NotifyPopups/EventPopup";
constexpr float OpenTabDelay = 0.1f;

} // namespace

void EventScoreMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    // The background stays off during the short wait and comes back together with the events
    // screen.
    notifyPopup.SetBackgroundEnabled(false);
    // The callback holds its own copy of `eventData` instead of `this`, so it does not need the
    // message to live until the delay is over.
    notifyPopup.CallAfter(OpenTabDelay, [popup = Ref<NotifyPopupController>(&notifyPopup), event = eventData] {
        popup->SetBackgroundEnabled(true);
        const Ref<MenuController> menu = MenuController::Existing();
        if (menu)
            if (const Ref<EventScreen> events = menu->FindScreen<EventScreen>())
                menu->OpenScreen(events);
        if (const Ref<EventScreenManager> manager = EventScreenManager::Instance())
            manager->OpenEventSlot(event);
        // Runs even when no menu, screen or manager was found, so that the pop-up does not stay
        // open.
        popup->CloseLoudly();
    });
}

void NewEventStartedMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    // This read creates and saves a profile when the event has none yet. A player who has already
    // joined gets no view, hence the null.
    if (EventProfile::GetEventProfileData(eventData).isJoined) {
        notifyPopup.SkipNewNonCollectableMessage(nullptr, false);
        return;
    }
    const Ref<EventPopUp> view = Instantiate<EventPopUp>(EventPopupPath, Placement(notifyPopup.GetObject()));
    view->Init(eventData);
    view->SetActive(true);
    if (view->joinButton)
        view->joinButton->SetActive(true);
    const Ref<NotifyPopupController> popup(&notifyPopup);
    view->OnPressedJoin.Add(view, [view, popup, event = eventData] {
        // Read again at the press: saving writes the whole record, so a copy from when the pop-up
        // opened could undo later changes.
        EventProfileData profile = EventProfile::GetEventProfileData(event);
        profile.isJoined = true;
        profile.isShowedStartedPopup = true;
        EventProfile::SaveEventProfileData(profile);
        // Handed over after the save, so that whoever handles it finds the player joined. Once
        // shown, it leads to this event's slot.
        auto score = std::make_shared<EventScoreMessageEvent>();
        score->eventData = event;
        NotifyController::PlayerProfileEventListenerAddFirst(std::move(score), false);
        popup->SkipNewNonCollectableMessage(view->GetObject(), true);
    });
    view->OnPressedClose.Add(view, [view, popup] { popup->SkipNewNonCollectableMessage(view->GetObject(), true); });
}
