#pragma once

#include "engine/scene/Component.h"

class Label;

/// Points a hand at a steering arrow, with a line of instruction.
class DirectionInstructionPanel : public Component {
    COMPONENT(DirectionInstructionPanel, Component)

public:
    /// Takes the arrow button `hand` in, so that it stays pressable. The caller puts it back.
    void SetDirectionTutorail(Ref<Object> hand, const std::string& text);

private:
    Ref<Label> infoText;
    Ref<Object> handObject;
};
