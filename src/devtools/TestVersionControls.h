#pragma once

#include "engine/scene/Component.h"

#include <vector>

/// Shows the developers' controls on a build listed as a test version, and hides them on every other. The start-up
/// decides that before the menu opens, so the menu's own controls ask once, when they are shown.
class TestVersionControls : public Component {
    COMPONENT(TestVersionControls, Component)

public:
    std::vector<Ref<Object>> controls;

private:
    void OnEnable() override;
};
