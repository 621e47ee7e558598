#pragma once

#include "engine/scene/Component.h"

class Animator;

/// The root of a race scene's interface.
class GameUiController : public Component {
    COMPONENT(GameUiController, Component)

public:
    static Ref<GameUiController> Instance();

    Ref<Animator> TouchToAccelerateTextAnimation;
};
