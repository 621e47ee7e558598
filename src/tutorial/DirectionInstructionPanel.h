#pragma once

#include "engine/scene/Component.h"

/// Points a hand at a steering arrow, with a line of instruction.
class DirectionInstructionPanel : public Component {
    COMPONENT(DirectionInstructionPanel, Component)

public:
    void SetDirectionTutorail(Ref<Object> hand, const std::string& text);
};
