#include "core/components/GameObjectActiveListener.h"

REFLECT(GameObjectActiveListener, FIELDS(target))

void GameObjectActiveListener::ShowTarget(bool shown)
{
    // When a scene unloads, the target may go first.
    if (target)
        target->SetActive(shown);
}
