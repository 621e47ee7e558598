#pragma once

#include "core/singleton/Singleton.h"

/// The frame of the league menu: its tabs and the bars around them.
class MenuController : public Singleton<MenuController> {
    COMPONENT(MenuController, Singleton<MenuController>)

public:
    void CloseAll();

private:
    void AwakeSingleton() override {}

    std::vector<Ref<Object>> screens;
    Ref<Object> topBar;
    Ref<Object> bottomBar;
};
