#pragma once

#include "menu/frame/BaseScreen.h"

class Button;

/// The events tab: the slots of the live events, and the details screens opened over them.
class EventScreen : public BaseScreen {
    COMPONENT(EventScreen, BaseScreen)

public:
    void OpenScreen() override {}
    void CloseScreen() override {}
    MenuTab Tab() const override { return MenuTab::Events; }
    void OnPressedCloseButton();

    Ref<Button> closeButton;

private:
    void OnStart() override;
    void OnEnable() override;
};
