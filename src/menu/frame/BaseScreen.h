#pragma once

#include "engine/scene/Component.h"

/// A tab of the menu. It is shown by activation, and does its work when it is enabled and disabled.
class BaseScreen : public Component {
    COMPONENT(BaseScreen, Component)

public:
    virtual void OpenScreen() = 0;
    virtual void CloseScreen() = 0;
};
