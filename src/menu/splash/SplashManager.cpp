/*
 * Covers the world while the splash is active and uncovers it when it is disabled, so closing only
 * has to deactivate the object.
 */
#include "menu/splash/SplashManager.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"

REFLECT(SplashManager, FIELDS(logo))

Ref<SplashManager> SplashManager::Instance()
{
    // The search is repeated for as long as the cached reference is empty.
    static Ref<SplashManager> instance;
    // A closed splash still answers, so that it can be closed again.
    return instance ? instance : instance = Scenes::Find<SplashManager>(Hidden::Include);
}

void SplashManager::OnEnable()
{
    Renderer::CoverWorld(true);
}

void SplashManager::OnDisable()
{
    Renderer::CoverWorld(false);
}

void SplashManager::Close()
{
    if (GetObject()->IsActiveInHierarchy())
        StartRoutine(CloseSoon());
}

Routine SplashManager::CloseSoon()
{
    // These waits let one further full frame finish before the cover goes.
    co_await EndOfFrame();
    co_await NextFrame();
    co_await EndOfFrame();
    SetActive(false);
}
