#pragma once

#include "menu/frame/BaseScreen.h"

class Button;

/// A sign-in tab that nothing opens; its button does nothing.
class LoginScreen : public BaseScreen {
    COMPONENT(LoginScreen, BaseScreen)

public:
    void OpenScreen() override {}
    void CloseScreen() override {}
    void OnPressedLoginWithApple() {}

    Ref<Button> loginWithApple;
};
