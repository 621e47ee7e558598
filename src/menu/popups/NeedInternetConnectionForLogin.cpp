#include "menu/popups/NeedInternetConnectionForLogin.h"

#include "engine/scene/Scenes.h"
#include "online/startup/SyncController.h"

REFLECT(NeedInternetConnectionForLogin, HANDLERS(OnPressedTryAgain))

void NeedInternetConnectionForLogin::OnPressedTryAgain()
{
    SetActive(false);
    if (const auto sync = Scenes::Find<SyncController>())
        sync->FireLogin();
}
