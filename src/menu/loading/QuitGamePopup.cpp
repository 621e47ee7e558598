#include "menu/loading/QuitGamePopup.h"

#include "engine/scene/Scenes.h"
#include "menu/loading/IntersitialScene.h"
#include "race/flow/GameController.h"

REFLECT(QuitGamePopup, HANDLERS(OnPressedQuit, OnPressedCancel))

void QuitGamePopup::LeaveThroughInterstitial(bool showAd)
{
    IntersitialScene::OnCompleted = [] { Scenes::Load(IntersitialScene::MemorySceneName); };
    IntersitialScene::ShowAd = showAd;
    Scenes::Load(IntersitialScene::SceneName);
}

void QuitGamePopup::OnPressedQuit()
{
    OnQuitMenu.SafeInvoke();
    // A race left from the pause would otherwise carry its standstill, and the lesson race's mark, into the menu.
    Time::SetScale(1);
    GameController::IsRaceAfterTutorial = false;
    LeaveThroughInterstitial(false);
}

void QuitGamePopup::OnPressedCancel()
{
    Destroy(GetObject());
}
