#include "race_ui/league/cards/EndGameRewards.h"

#include "engine/scene/Scenes.h"
#include "menu/loading/IntersitialScene.h"

REFLECT(EndGameRewards)

// Until the cards are dealt here, the run goes straight on to the menu.
void EndGameRewards::OnEnable()
{
    IntersitialScene::OnCompleted = [] { Scenes::Load(IntersitialScene::MemorySceneName); };
    IntersitialScene::ShowAd = false;
    Scenes::Load(IntersitialScene::SceneName);
}
