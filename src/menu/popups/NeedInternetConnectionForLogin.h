#pragma once

#include "engine/scene/Component.h"

/// Asks the player to try the login again.
class NeedInternetConnectionForLogin : public Component {
    COMPONENT(NeedInternetConnectionForLogin, Component)

public:
    void OnPressedTryAgain();
};
