#include "tutorial/RuzoveNotificationManager.h"

#include "core/profile/PlayerProfile.h"
#include "engine/tween/Tween.h"
#include "menu/frame/MenuController.h"

void RuzoveNotificationManager::ShowWithDelay(const std::string& notificationId, float delay)
{
    const auto show = [notificationId] {
        PlayerProfile::AddShowedRuzoveNotificationId(notificationId);
        if (const std::function<void()> done = completed)
            done();
    };
    // The notices belong to the menu and end with it.
    if (const Ref<MenuController> menu = MenuController::Existing())
        Tween::DelayedCall(menu, delay, show).SetUnscaled();
    else
        show();
}
