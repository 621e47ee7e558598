#pragma once

#include "engine/scene/Scenes.h"

class Button;

/// The hub of the stage race's interface.
class GamePlayUi : public Component {
    COMPONENT(GamePlayUi, Component)

public:
    static Ref<GamePlayUi> Instance() { return Scenes::Find<GamePlayUi>(); }

    Ref<Object> LeftRigthControlObject;
    Ref<Button> LeftArrowButton;
    Ref<Button> RightArrowButton;
};
