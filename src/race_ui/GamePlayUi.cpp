#include "race_ui/GamePlayUi.h"

#include "engine/scene/Scenes.h"

REFLECT(GamePlayUi)

Ref<GamePlayUi> GamePlayUi::Instance()
{
    static Ref<GamePlayUi> instance;
    return Scenes::FindOnce(instance);
}
