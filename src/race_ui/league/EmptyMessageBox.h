#pragma once

#include "engine/scene/Component.h"

/// A message that a tap puts away.
class EmptyMessageBox : public Component {
    COMPONENT(EmptyMessageBox, Component)

public:
    void OnPressedBox() { SetActive(false); }
};
