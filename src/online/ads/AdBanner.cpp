#include "online/ads/AdBanner.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

REFLECT(AdBanner)

Ref<AdBanner> AdBanner::Instance()
{
    return Scenes::FindOnce(instance);
}

void AdBanner::OnWake()
{
    Scenes::KeepAcrossScenes(*GetObject());
}

void AdBanner::SecureMainMenu()
{
    const Ref<Object> cover = Instantiate(SecureMainPath, GetObject());
    cover->SetActive(true);
    CallAfter(SecureMainSeconds, [cover] {
        if (cover)
            Destroy(cover);
    });
}
