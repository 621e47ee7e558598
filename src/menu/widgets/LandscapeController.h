#pragma once

#include "engine/scene/Component.h"

/// Marks the landscape scene's root, for whatever needs to find it.
class LandscapeController : public Component {
    COMPONENT(LandscapeController, Component)

public:
    /// The first one of the loaded scenes, kept once found.
    static Ref<LandscapeController> Instance();

private:
    inline static Ref<LandscapeController> instance;
};
