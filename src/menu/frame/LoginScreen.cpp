/*
 * Registers the sign-in tab's optional button and its empty handler.
 */
#include "menu/frame/LoginScreen.h"

#include "engine/ui/Button.h"

REFLECT(LoginScreen, OPTIONAL(loginWithApple), HANDLERS(OnPressedLoginWithApple))
