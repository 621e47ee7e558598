#pragma once

#include "engine/scene/Component.h"

class Image;

/// Slides the pattern behind the menu's logo.
class LogoUVScroller : public Component {
    COMPONENT(LogoUVScroller, Component)

    void OnFrame() override;

    Ref<Image> logoBG;
    Vec2 scrollDirection;
    float scrollSpeed = 1;
    Vec2 scrollUv;
};
