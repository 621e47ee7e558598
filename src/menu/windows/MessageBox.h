#pragma once

#include "engine/scene/Component.h"

class Button;
class Label;

/// A box with a message and up to two answers; either answer removes it.
class MessageBox : public Component {
    COMPONENT(MessageBox, Component)

public:
    static constexpr const char* DefaultTemplate = "Menu/MessageBox";

    static Ref<MessageBox> Show(const std::string& message);
    static Ref<MessageBox> Show(const std::string& message, Action applyAction, Action cancelAction,
                                const std::string& applyButtonText, const std::string& cancelButtonText);

    /// The apply button is shown only with an apply action.
    void Init(const std::string& message, Action applyAction, Action cancelAction, const std::string& applyButtonText,
              const std::string& cancelButtonText);
    void OnPressedApply();
    void OnPressedCancel();

    Ref<Label> MessageText;
    Ref<Button> ApplyButton;
    Ref<Button> CancelButton;
    Ref<Label> ApplyButtonText;
    Ref<Label> CancelButtonText;
    Action ApplyAction;
    Action CancelAction;

private:
    void Answer(const Action& action);
};
