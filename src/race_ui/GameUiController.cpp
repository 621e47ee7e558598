#include "race_ui/GameUiController.h"

REFLECT(GameUiController)

Ref<GameUiController> GameUiController::Instance()
{
    return Existing() ? Existing() : Scenes::Find<GameUiController>();
}

void GameUiController::AwakeSingleton() {}
