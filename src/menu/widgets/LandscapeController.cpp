/*
 * Looks up the landscape root and remembers it between calls.
 */
#include "menu/widgets/LandscapeController.h"

#include "engine/scene/Scenes.h"

REFLECT(LandscapeController)

Ref<LandscapeController> LandscapeController::Instance()
{
    return Scenes::FindOnce(instance);
}
