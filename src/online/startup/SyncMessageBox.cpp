#include "online/startup/SyncMessageBox.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REFLECT(SyncMessageBox, FIELDS(syncButton), OPTIONAL(syncMessageBox, closeButton),
        HANDLERS(OnPressedMessageBox, OnPressedClose))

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
        closeButton->SetActive(state);
}

void SyncMessageBox::OnDestroy() {}
