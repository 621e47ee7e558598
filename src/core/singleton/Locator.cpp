/*
 * Each time it is enabled, it keeps its object and takes over Instance.
 */
#include "core/singleton/Locator.h"

#include "engine/scene/Scenes.h"

REFLECT(Locator)

void Locator::OnEnable()
{
    Scenes::KeepAcrossScenes(*GetObject());
    Instance = this;
}
