#include "menu/loading/IntersitialScene.h"

REFLECT(IntersitialScene)

void IntersitialScene::OnStart()
{
    Complete();
}

void IntersitialScene::Complete()
{
    if (const auto next = std::exchange(OnCompleted, nullptr))
        next();
}
