#pragma once

#include "core/singleton/Singleton.h"
#include "engine/routine/Routine.h"

/// Loads the menu in the background, and fills the start-up's bar once the load is most of the way.
class MenuSceneLoader : public Singleton<MenuSceneLoader> {
    COMPONENT(MenuSceneLoader, Singleton<MenuSceneLoader>)

public:
    void LoadMenuScene();
    Routine LoadMenuSceneSync();

private:
    void AwakeSingleton() override {}
};
