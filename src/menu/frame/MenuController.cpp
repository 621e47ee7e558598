#include "menu/frame/MenuController.h"

#include "core/util/SetActiveIfBound.h"

REFLECT(MenuController, FIELDS(screens, topBar, bottomBar))

void MenuController::CloseAll()
{
    for (const Ref<Object>& screen : screens)
        screen->SetActive(false);
    // A controller made on demand has no bars.
    for (const Ref<Object>& bar : {topBar, bottomBar})
        SetActiveIfBound(bar, false);
}
