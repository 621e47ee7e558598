#pragma once

#include "engine/scene/Component.h"

/// For what only a phone or a tablet should show.
class HideObjectForBuildStandalone : public Component {
    COMPONENT(HideObjectForBuildStandalone, Component)

private:
    void OnWake() override;
};
