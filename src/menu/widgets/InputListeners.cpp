/*
 * Small components that watch presses, another button's state and the end of drags, and pass them
 * on.
 */
#include "menu/widgets/InputListeners.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"

REFLECT(UiEventListener, FIELDS(listenedGameObjectName))
REFLECT(ButtonInteractableListener, FIELDS(listenedButton, currentButton))
REFLECT(ScreenSnap)

void UiEventListener::OnFrame()
{
    if (!Input::PointerPressed())
        return;
    // A press that hits three objects, the named one among them, invokes the event twice.
    for (const Ref<Object>& hit : UiQuery::AllHitsAt(Input::PointerPosition()))
        if (hit && hit->Name() != listenedGameObjectName)
            NotPressedTarget.SafeInvoke();
}

void ButtonInteractableListener::OnFrame()
{
    currentButton->SetInteractable(listenedButton->IsInteractable());
}
