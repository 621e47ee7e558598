#include "menu/frame/MenuController.h"

#include "menu/frame/BaseScreen.h"

REFLECT(MenuController, FIELDS(screens))

void MenuController::AwakeSingleton() {}

void MenuController::OnStart() {}

void MenuController::OnDestroy() {}

void MenuController::CloseAll()
{
    for (const Ref<BaseScreen>& screen : screens)
        screen->GetObject()->SetActive(false);
}

void MenuController::OpenScreen(Ref<BaseScreen> baseScreen)
{
    for (const Ref<BaseScreen>& screen : screens)
        screen->GetObject()->SetActive(screen == baseScreen);
    currentBaseScreen = baseScreen;
}
