/*
 * Shows one notice at a time, keeps it through scene changes and removes it after a wait in real
 * seconds.
 */
#include "app/SaveNotice.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"

REFLECT(SaveNotice, FIELDS(messageText, seconds))

void SaveNotice::Show(const std::string& message)
{
    // The old notice goes at once, so two never overlap.
    if (const auto earlier = Scenes::Find<SaveNotice>())
        DestroyNow(earlier->GetObject());
    const auto notice = Instantiate<SaveNotice>("Popups/SaveNotice");
    Scenes::KeepAcrossScenes(*notice->GetObject());
    notice->messageText->SetText(message);
    notice->StartRoutine(notice->Linger());
}

Routine SaveNotice::Linger()
{
    co_await RealSeconds(seconds);
    Destroy(GetObject());
}
