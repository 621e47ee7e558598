#include "menu/frame/MenuController.h"

// Weak, so that the menu frame's own definitions take their place as soon as they are linked in.
[[gnu::weak]] void MenuController::StartScreen() {}
