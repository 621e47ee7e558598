/*
 * Switches the console objects off at start and waits for SyncSuccess, which either switches them
 * on or destroys this object, depending on TestVersion. OnWake lets one instance live on across
 * scenes, and the subscription follows the component's enabled state.
 */
#include "devtools/DebugConsoleTestVersionToggler.h"

#include "engine/scene/Scenes.h"
#include "online/startup/SyncController.h"
#include "shop/AppPurchaseController.h"

REFLECT(DebugConsoleTestVersionToggler, FIELDS(ConsoleObjects))

void DebugConsoleTestVersionToggler::OnWake()
{
    // The start scene runs again after a restart: the switch kept from the first run stays the only one.
    for (const Ref<DebugConsoleTestVersionToggler>& other : Scenes::FindAll<DebugConsoleTestVersionToggler>())
        if (other != Ref<DebugConsoleTestVersionToggler>(this)) {
            Destroy(GetObject());
            return;
        }
    Scenes::KeepAcrossScenes(*GetObject());
}

void DebugConsoleTestVersionToggler::OnEnable()
{
    SyncController::SyncSuccess.Add(this, &DebugConsoleTestVersionToggler::HandleSyncSuccess);
}

void DebugConsoleTestVersionToggler::OnDisable()
{
    // Undoes the Add of OnEnable. The event belongs to the class and not to an instance, so a
    // handler left behind could be called on a destroyed component.
    SyncController::SyncSuccess.RemoveAll(this);
}

void DebugConsoleTestVersionToggler::OnStart()
{
    for (const Ref<Object>& shown : ConsoleObjects)
        if (shown)
            shown->SetActive(false);
}

void DebugConsoleTestVersionToggler::HandleSyncSuccess()
{
    if (!AppPurchaseController::TestVersion) {
        Destroy(GetObject());
        return;
    }
    for (const Ref<Object>& shown : ConsoleObjects)
        if (shown)
            shown->SetActive(true);
}
