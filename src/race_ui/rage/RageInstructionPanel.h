#pragma once

#include "engine/scene/Component.h"

class RageView;

/// The lesson that stops the race at the first full rage meter.
class RageInstructionPanel : public Component {
    COMPONENT(RageInstructionPanel, Component)

public:
    /// Lifts the view above the panel's veil, and points at it.
    void SetRageInstructionPanel(RageView& rageView);
    void HandlePressed() { pressed.SafeInvoke(); }

    Event<> pressed;

private:
    Ref<Object> HandPrefab;
    Ref<Object> rageButton;
    Ref<Object> viewHolder;
};
