/*
 * Runs the events tab: whenever it is enabled it asks the manager to open the details of a waiting
 * event, and its close button leads back to the play screen.
 */
#include "events/screen/EventScreen.h"

#include "engine/ui/Button.h"
#include "events/screen/EventScreenManager.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"

REFLECT(EventScreen, OPTIONAL(closeButton), HANDLERS(OnPressedCloseButton))

void EventScreen::OnStart()
{
    if (closeButton)
        closeButton->OnClick.Add(this, &EventScreen::OnPressedCloseButton);
}

void EventScreen::OnEnable()
{
    if (const Ref<EventScreenManager> manager = EventScreenManager::Instance())
        manager->CheckOpenDetails();
}

void EventScreen::OnPressedCloseButton()
{
    const Ref<MenuController> menu = MenuController::Existing();
    // Without a menu or a play screen the press does nothing.
    if (!menu)
        return;
    if (const Ref<PlayScreen> play = menu->FindScreen<PlayScreen>())
        menu->OpenScreen(play);
}
