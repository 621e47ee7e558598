#include "menu/notifications/MessageEvent.h"

#include "engine/base/Log.h"
#include "menu/frame/BaseScreen.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/NotifyPopupController.h"

namespace {

/// Names rather than types, so that a tab that a later version brings is recognised by the same test.
bool Is(const Ref<BaseScreen>& screen, std::string_view tab)
{
    const ComponentType* type = ComponentType::Named(tab);
    return screen && type && screen->Reflection().IsA(*type);
}

Ref<BaseScreen> CurrentTab()
{
    const auto menu = MenuController::Existing();
    return menu ? menu->currentBaseScreen : nullptr;
}

} // namespace

bool MessageEvent::OnPlayTab()
{
    return Is(CurrentTab(), "PlayScreen");
}

bool MessageEvent::OnRaceSetupTab()
{
    return Is(CurrentTab(), "RaceSetupScreen");
}

bool MessageEvent::OnGiftTab(bool dontPassNextMessage)
{
    const auto tab = CurrentTab();
    return dontPassNextMessage || Is(tab, "PlayScreen") || Is(tab, "ShopScreen") || Is(tab, "LuckyWheelScreen");
}

bool MessageEvent::OnTrophyTab()
{
    const auto menu = MenuController::Existing();
    if (!menu)
        return false;
    const auto play =
        std::ranges::find_if(menu->screens, [](const Ref<BaseScreen>& tab) { return Is(tab, "PlayScreen"); });
    return play != menu->screens.end() && (*play)->GetObject()->IsActiveSelf() &&
           Is(menu->currentBaseScreen, "PlayScreen");
}

void MessageEvent::PassOnWithoutView(NotifyPopupController& notifyPopup, std::string_view kind)
{
    Log::Info("{} has no view in this version and waits for the next run", kind);
    notifyPopup.SkipNewNonCollectableMessage(nullptr, false);
}
