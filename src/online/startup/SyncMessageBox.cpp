/*
 * Turns the popup's buttons into a restart, a close or a question asked through SyncController,
 * and restores normal time when the popup goes.
 */
#include "online/startup/SyncMessageBox.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "online/startup/SyncController.h"

REFLECT(SyncMessageBox, FIELDS(syncMessageBox, syncButton), OPTIONAL(closeButton),
        HANDLERS(OnPressedMessageBox, OnPressedClose, OnPressedPlayOffline))

void SyncMessageBox::OnPressedMessageBox()
{
    Scenes::Load("DestroyScene");
}

void SyncMessageBox::OnPressedClose()
{
    Destroy(GetObject());
}

void SyncMessageBox::SetStateOfCLoseButton(bool state)
{
    if (closeButton)
        closeButton->GetObject()->SetActive(state);
}

void SyncMessageBox::OnPressedPlayOffline()
{
    // With no controller there is nobody to ask, and the button does nothing.
    if (const auto sync = SyncController::Existing())
        sync->ShowAreYouSure();
}

void SyncMessageBox::OnDestroy()
{
    Time::SetScale(1);
}
