#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class Booster;
class Button;
class Image;
class Label;
class Sprite;
struct BoosterPreset;

/// One booster's button. A press aims, a release fires, and sliding off before the release cancels.
class CustomAbilityView : public Component {
    COMPONENT(CustomAbilityView, Component)

public:
    /// Clears the info line.
    void ShowAbilityView();
};
