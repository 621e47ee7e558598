#pragma once

#include "engine/scene/Component.h"

/// What the frame needs to know of a tab to set the bars around it and to guard it.
enum class MenuTab { Other, Play, Shop, Missions, RaceSetup, Tournament, Garage, Events };

/// A tab of the menu. It is shown by activation, and does its work when it is enabled and disabled.
class BaseScreen : public Component {
    COMPONENT(BaseScreen, Component)

public:
    virtual void OpenScreen() = 0;
    virtual void CloseScreen() = 0;
    /// Each tab that the frame treats apart says which it is.
    virtual MenuTab Tab() const { return MenuTab::Other; }
};
