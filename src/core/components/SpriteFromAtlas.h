#pragma once

#include "engine/scene/Component.h"

/// Gives the image on its object one picture of a set.
class SpriteFromAtlas : public Component {
    COMPONENT(SpriteFromAtlas, Component)

public:
    /// The folder that holds the set.
    std::string atlas;
    std::string spriteName;

private:
    void OnStart() override;
};
