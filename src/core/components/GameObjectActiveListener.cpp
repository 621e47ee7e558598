#include "core/components/GameObjectActiveListener.h"

#include "core/util/SetActiveIfBound.h"

REFLECT(GameObjectActiveListener, FIELDS(target))

void GameObjectActiveListener::ShowTarget(bool shown)
{
    // When a scene unloads, the target may go first.
    SetActiveIfBound(target, shown);
}
