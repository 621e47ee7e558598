/*
 * Looks for a pointer press in each frame and raises the event when no interface element lies
 * under the pointer.
 */
#include "core/components/MouseOnGameObjectsCheckher.h"

#include "engine/input/Input.h"
#include "engine/ui/UiQuery.h"

REFLECT(MouseOnGameObjectsCheckher, HANDLERS(Evaluate))

void MouseOnGameObjectsCheckher::OnFrame()
{
    if (Input::PointerPressed() && !UiQuery::HitAt(Input::PointerPosition()))
        Evaluate();
}
