#pragma once

#include "engine/scene/Component.h"

class Label;

/// The power bar of a league race's start.
class DepartureTimerBar : public Component {
    COMPONENT(DepartureTimerBar, Component)

public:
    /// Whether the perfect launch has been explained.
    static bool IsPerfectLaunchShowed();
    static void SetIsPerfectLaunchShowed(bool showed);

    void SetPerfectLaunchText(const std::string& text, bool animate = false);
    void StartWithPerfectLaunch() { withPerfectLaunch = true; }

    Ref<Label> perfectLaunchText;
    bool withPerfectLaunch = false;
};
