#pragma once

#include "engine/scene/Component.h"

/// Reports each press that misses the interface.
class MouseOnGameObjectsCheckher : public Component {
    COMPONENT(MouseOnGameObjectsCheckher, Component)

public:
    Event<> OnPressedMouseDown;

    /// Acts as such a press.
    void Evaluate() { OnPressedMouseDown.SafeInvoke(); }

private:
    void OnFrame() override;
};
