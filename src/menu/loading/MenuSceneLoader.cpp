#include "menu/loading/MenuSceneLoader.h"

#include "online/startup/LoadingAnimation.h"

REFLECT(MenuSceneLoader)

namespace {

constexpr char MenuScene[] = "MenuScene";
/// Past this share of the load the bar is filled: the rest is the menu's own start.
constexpr float FillAfter = 0.7f;

} // namespace

void MenuSceneLoader::LoadMenuScene()
{
    StartRoutine(LoadMenuSceneSync());
}

Routine MenuSceneLoader::LoadMenuSceneSync()
{
    const auto load = Scenes::LoadAsync(MenuScene, LoadMode::Single);
    while (load->progress <= FillAfter)
        co_await NextFrame();
    if (const auto bar = Scenes::Find<LoadingAnimation>())
        bar->SetProgressCompleted();
}
