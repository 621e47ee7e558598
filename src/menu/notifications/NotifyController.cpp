#include "menu/notifications/NotifyController.h"

void NotifyController::PlayerProfileEventListener(Message message, bool openNotifyPopup)
{
    messages.push_back(std::move(message));
    if (openNotifyPopup)
        OnNotifyAdded.SafeInvoke();
}

void NotifyController::PlayerProfileEventListenerAddFirst(Message message, bool openNotifyPopup)
{
    messages.insert(messages.begin(), std::move(message));
    if (openNotifyPopup)
        OnNotifyAdded.SafeInvoke();
}
