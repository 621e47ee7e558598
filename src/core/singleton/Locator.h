#pragma once

#include "engine/scene/Component.h"

/// Keeps its object across scenes and makes it reachable from anywhere.
class Locator : public Component {
    COMPONENT(Locator, Component)

public:
    /// The one enabled last.
    inline static Ref<Locator> Instance;

private:
    void OnEnable() override;
};
