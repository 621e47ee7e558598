#pragma once

#include "engine/scene/Component.h"

class InputField;

/// Keeps what was typed into a field, and puts it back when the keyboard closes or the back key is pressed.
class MobileNativeTextbox : public Component {
    COMPONENT(MobileNativeTextbox, Component)

public:
    /// Bind it to the field's change event.
    void OnInputValueChanged();

    Ref<InputField> inputField;

private:
    void OnFrame() override;

    bool keyboardOpen = false;
    std::string m_text;
};
