#pragma once

#include "engine/scene/Component.h"

class InputField;

/// Asks for a line of text. Hiding it forgets who asked.
class TextPopup : public Component {
    COMPONENT(TextPopup, Component)

public:
    void SetAndOpenTextPopup(const Trackable* owner, std::function<void(const std::string&)> send);
    void OnPressedSend();

private:
    void OnDisable() override { SendText.Clear(); }

    Ref<InputField> textInputField;
    Event<std::string> SendText;
};
