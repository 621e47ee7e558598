#include "engine/scene/Template.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/WelcomeMessages.h"
#include "shop/messages/InstantWelcomePopup.h"

// The welcome gift comes with the first accept of a race from level 3 on, so it shows over the race set-up too.
bool InstantWelcomeMessageEvent::CanShow() const
{
    return OnPlayTab() || OnRaceSetupTab();
}

void InstantWelcomeMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    Instantiate<InstantWelcomePopup>(InstantWelcomePopup::Path, Placement(notifyPopup.GetObject()))->SetActive(true);
}
