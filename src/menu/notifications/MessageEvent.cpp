/*
 * Answers which tab the menu is on, as yes-or-no tests that the kinds' CanShow share; each call
 * asks MenuController afresh, and with no menu there is no tab to match.
 */
#include "menu/notifications/MessageEvent.h"

#include "menu/frame/BaseScreen.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/notifications/NotifyPopupController.h"

namespace {

Ref<BaseScreen> CurrentTab()
{
    const auto menu = MenuController::Existing();
    return menu ? menu->currentBaseScreen : nullptr;
}

bool Is(const Ref<BaseScreen>& tab, MenuTab kind)
{
    return tab && tab->Tab() == kind;
}

/// By name, for a tab that a later version brings.
bool Is(const Ref<BaseScreen>& tab, std::string_view name)
{
    // An unknown name gives a null type, and the test is then false instead of failing.
    const ComponentType* type = ComponentType::Named(name);
    return tab && type && tab->Reflection().IsA(*type);
}

} // namespace

bool MessageEvent::OnPlayTab()
{
    return Is(CurrentTab(), MenuTab::Play);
}

bool MessageEvent::OnRaceSetupTab()
{
    return Is(CurrentTab(), MenuTab::RaceSetup);
}

bool MessageEvent::OnGiftTab(bool dontPassNextMessage)
{
    const auto tab = CurrentTab();
    return dontPassNextMessage || Is(tab, MenuTab::Play) || Is(tab, MenuTab::Shop) || Is(tab, "LuckyWheelScreen");
}

bool MessageEvent::OnTrophyTab()
{
    const auto menu = MenuController::Existing();
    if (!menu)
        return false;
    const auto play = menu->FindScreen<PlayScreen>();
    // Finding the play screen is not enough: its object must be active and it must be the menu's
    // current tab.
    return play && play->GetObject()->IsActiveSelf() && Is(menu->currentBaseScreen, MenuTab::Play);
}
