#include "app/SaveNotice.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"

REFLECT(SaveNotice, FIELDS(messageText, seconds))

void SaveNotice::Show(const std::string& message)
{
    Destroy(showing);
    const Ref<SaveNotice> notice = Instantiate<SaveNotice>("Popups/SaveNotice");
    showing = notice->GetObject();
    Scenes::KeepAcrossScenes(*showing);
    notice->messageText->SetText(message);
    notice->StartRoutine(notice->RemoveLater());
}

Routine SaveNotice::RemoveLater()
{
    co_await RealSeconds(seconds);
    Destroy(GetObject());
}
